/*
 * Opens the address only when the test in the background ends with an empty error text; otherwise
 * it logs the error.
 */
#include "services/StorePage.h"

#include "engine/base/Log.h"
#include "engine/platform/Web.h"

namespace sorvane {

Routine OpenIfItAnswers(std::string url) {
  const Pending<std::string> request = Web::Test(url);
  while (!request.Done()) co_await NextFrame{};

  if (request.Result().empty()) {
    Web::Open(url);
  } else {
    Log::Info("WWW Error: " + request.Result());
  }
}

}  // namespace sorvane
