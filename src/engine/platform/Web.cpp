/*
 * Asks web addresses through libcurl whether they answer, and hands checked addresses and pictures
 * to SDL to open. Both go through two replaceable functions that start empty: without a tester a
 * web address counts as answering, and without an opener whatever passes the checks counts as
 * opened. `Connect` puts the real ones in. The checks run ahead of either function, so a
 * replacement sees only what passed them.
 */
#include "engine/platform/Web.h"

#include <SDL.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace sorvane::Web {
namespace {

constexpr long timeLimitSeconds = 5;
constexpr long maxRedirects = 5;

std::function<std::string(const std::string&)> currentTester;
std::function<bool(const std::string&)> currentOpener;

bool IsWebAddress(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

// Read as unsigned, the bytes of UTF-8 letters (0x80 and up) pass; as signed ones they would be
// negative and fail. Spaces, line breaks and other control characters fail.
bool IsPrintable(std::string_view address) {
  return std::ranges::all_of(address, [](unsigned char character) { return character > ' ' && character != 0x7F; });
}

std::string Request(const std::string& address) {
  const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
  if (!request) return "no request could be made";
  curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, maxRedirects);
  curl_easy_setopt(request.get(), CURLOPT_NOBODY, 1L);
  // Without this a status such as 404 would still count as an answer.
  curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, timeLimitSeconds);
  const CURLcode result = curl_easy_perform(request.get());
  return result == CURLE_OK ? "" : curl_easy_strerror(result);
}

bool OpenWithSystem(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Warning(fmt::format("Could not open {}: {}", address, SDL_GetError()));
  return false;
}

bool HandOver(const std::string& address) { return !currentOpener || currentOpener(address); }

bool Refuse(std::string_view what) {
  Log::Warning(fmt::format("Refused to open {}", what));
  return false;
}

}  // namespace

void Connect() {
  currentTester = Request;
  currentOpener = OpenWithSystem;
}

Pending<std::string> Test(std::string address) {
  // The tester is copied now, so a later `ReplaceTester` does not touch a test already asked for.
  return Pending<std::string>([address = std::move(address), tester = currentTester]() -> std::string {
    if (!IsWebAddress(address)) return "not a web address";
    return tester ? tester(address) : "";
  });
}

bool Open(std::string_view address) {
  const bool allowed = (IsWebAddress(address) || address.starts_with("mailto:")) && IsPrintable(address);
  return allowed ? HandOver(std::string(address)) : Refuse(address);
}

bool OpenPicture(const Path& picture) {
  // Links are resolved before the comparison, so a link inside the folder is judged by where it
  // leads. A missing picture gives an empty path, which has no ".png" and is refused.
  std::error_code ignored;
  const Path file = std::filesystem::canonical(picture, ignored);
  const Path home = std::filesystem::canonical(Files::HomeFolder(), ignored);
  const bool ours = file.extension() == ".png" && Files::Inside(home, file.lexically_relative(home).string());
  return ours ? HandOver(file.string()) : Refuse(picture.string());
}

void ReplaceTester(std::function<std::string(const std::string&)> tester) { currentTester = std::move(tester); }
void ReplaceOpener(std::function<bool(const std::string&)> opener) { currentOpener = std::move(opener); }

}  // namespace sorvane::Web
