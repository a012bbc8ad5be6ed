#include <cstdio>

int main(int, char**) {
  std::puts("Padaro Simulator");
  return 0;
}
