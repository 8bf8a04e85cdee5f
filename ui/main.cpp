// The program's entry. The desktop application grows here; until its windows exist the program
// says what it cannot do yet and ends.
#include <cstdio>

int main() {
  std::puts("Tarvalon 2013");
  std::puts("De gebruikersinterface is nog niet beschikbaar in deze versie.");
  return 0;
}
