#pragma once

#include <unistd.h>

namespace sorvane {

/// Closes a file descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool Open() const { return number >= 0; }
  int Number() const { return number; }

 private:
  int number;
};

}  // namespace sorvane
