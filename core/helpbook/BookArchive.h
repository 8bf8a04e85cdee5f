#pragma once
// The help book's archive: the one zip layout the book's writer writes and the program reads,
// nothing else. Every byte belongs to an entry, to the directory or to the end record:
//   archive -> { local NAME DATA } { record NAME } end    from the file's first byte to its last
//   local   -> "PK\3\4" needs flags method time date checksum packed size name-length extra-length
//   DATA    -> the entry's bytes deflated (raw deflate), the stream ending with the data
//   record  -> "PK\1\2" made-by needs flags method time date checksum packed size name-length
//              extra-length comment-length disk internal external offset
//   end     -> "PK\5\6" disk directory-disk records-here records directory-size directory-offset
//              comment-length
// with the writer's values in every field it fixes (kLocalFields, kRecordFields, kEndFields):
// made by and needing version 2.0, no flags, deflated, dated 2013-01-01 00:00, no extra field,
// no comment, no attributes, one disk; a record's offset is where its local header starts, and
// each local header starts where the data before it ends. So there is one directory and no zip64
// record, no comment, no extra field, no data descriptor, no stored entry, and no byte another
// reader could take for an entry of its own. The names and the unpacked bytes are the book's
// shape's to judge (ShapeCheck.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpbook/ShapeCheck.h"

namespace helpbook {

// An entry as the archive lists it.
struct ArchiveEntry {
  std::string name;
  std::uint32_t checksum = 0;  // the zip checksum (CRC-32) of its unpacked bytes
  std::uint32_t packedSize = 0;
  std::uint32_t size = 0;
  std::size_t data = 0;  // where its packed bytes start
};

// The archive of the files, in their order, laid out as above. The files are a book's, within
// its bounds (far under the 4 GB a zip field holds).
std::string WriteArchive(const BookFiles& files);

// The entries of an archive laid out exactly as WriteArchive lays one out, no larger than a book
// may be; false, with the first field or byte that is not the writer's, for any other. Nothing
// is unpacked: the sizes the entries claim are the shape's to bound first.
[[nodiscard]] bool ReadArchive(std::string_view archive, std::vector<ArchiveEntry>& entries,
                               std::string& why);

// The entry's bytes: its data, as a whole deflate stream, inflated to exactly its size and
// checksum; false otherwise. It takes as much memory as the entry's size.
[[nodiscard]] bool UnpackEntry(std::string_view archive, const ArchiveEntry& entry,
                               std::string& content);

// The zip checksum of the bytes.
std::uint32_t ZipChecksum(std::string_view bytes);

}  // namespace helpbook
