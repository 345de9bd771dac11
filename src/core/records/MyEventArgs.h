#pragma once

#include <string>
#include <utility>

namespace sorvane {

/// What happened to a balance: "+", "-", or "noMoney" for a refused payment.
class MyEventArgs {
 public:
  explicit MyEventArgs(std::string data) : m_Data(std::move(data)) {}

  const std::string& Data() const { return m_Data; }

 private:
  std::string m_Data;
};

}  // namespace sorvane
