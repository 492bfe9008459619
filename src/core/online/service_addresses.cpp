/*
 * Finds the address for a service name, taking an override made through Set first, then the
 * content file, then an address inside the game. The last kind is mounted on the HTTP layer the
 * first time it is needed, with a handler that passes requests to EmbeddedServices.
 */
#include "core/online/service_addresses.h"

#include <map>
#include <set>

#include "core/online/embedded_services.h"
#include "engine/content/content.h"
#include "engine/platform/http.h"
#include "engine/scene/world_local.h"

namespace kolvar {
namespace {

constexpr std::string_view kAddresses = "services/addresses";
constexpr float kFallbackTimeout = 8;

struct Addresses {
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> moved;
  std::set<std::string, std::less<>> mounted;
  std::optional<float> timeout;
};

WorldLocal<Addresses> addresses;

std::string Authored(std::string_view service) {
  if (!Content::Has(kAddresses)) return "";
  const Json& address = Content::Read(kAddresses)[service];
  return address.IsString() ? address.AsString() : "";
}

}  // namespace

std::string ServiceAddresses::Of(std::string_view service) {
  const auto moved = addresses->moved.find(service);
  // An override wins even when it is empty. It then hides the authored address and falls through
  // to the embedded service below.
  std::string address = moved != addresses->moved.end() ? moved->second : Authored(service);
  while (address.ends_with('/')) address.pop_back();
  if (!address.empty()) return address;

  address = "http://" + std::string(service) + ".invalid";
  // insert reports true just for a new name, so repeated lookups do not mount the same address
  // again.
  if (addresses->mounted.insert(std::string(service)).second) {
    Http::Mount(address,
                [name = std::string(service)](const std::string& path, const HttpRequest& request) {
                  return EmbeddedServices::Answer(name, path, request);
                });
  }
  return address;
}

float ServiceAddresses::Timeout() {
  if (addresses->timeout) return *addresses->timeout;
  if (!Content::Has(kAddresses)) return kFallbackTimeout;
  const Json& seconds = Content::Read(kAddresses)["timeout"];
  // A timeout that is absent or not a number gives the eight-second fallback.
  return seconds.IsNumber() ? seconds.AsFloat() : kFallbackTimeout;
}

void ServiceAddresses::Set(std::string service, std::string address) {
  addresses->moved[std::move(service)] = std::move(address);
}

void ServiceAddresses::SetTimeout(float seconds) { addresses->timeout = seconds; }

}  // namespace kolvar
