#pragma once
// The number the display server gives the program's next request: the difference over a piece
// of work is how many requests it sent (each screen coordinate asked was one, and a round trip).
// Apart from the tests' other headers: the X headers define names (None, Bool) the program uses.
unsigned long NextDisplayRequest();
