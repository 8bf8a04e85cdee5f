#pragma once
// The outcome of reading or writing one of the user's files (a saved return, the program settings).
// The numbers are those of the file messages (FileErrorMessage, FileWriteMessage): 1 and 7 give
// 2000, 2 gives 2003, 3 gives 2030, 8 gives 2010; a failed save 10 gives 2016, 11 gives 2040.
enum class FileState : int {
  kOk = 0,
  kCannotRead = 1,      // cannot be opened for reading
  kBadHeader = 2,       // header, summary or index pair wrong
  kBadCrc = 3,          // the running CRC does not match
  kBadRecord = 5,       // a record cannot be read
  kMissing = 7,         // there is no such file
  kOtherVersion = 8,    // written by another version of the program
  kCannotWrite = 10,    // cannot be opened for writing
  kNotWritable = 11,    // the existing file may not be written
  kWriteFailed = 12,    // a write went wrong half-way
  kPathTooLong = 2913,  // the path does not fit (reported as a read error)
};
