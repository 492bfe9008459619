/*
 * Answers the game's service requests inside the process, from JSON content. Answer picks a
 * handler by service name; the handler checks the path, and the form where it needs one, then
 * builds the response. Backend and Analytics reply in JSON, Time, Gifts and Promotion in plain
 * text, and Prices in either, depending on the path. Refusals go through Refuse, with a status and
 * a JSON reason. Two calls also write to the data folder: stored events and redeemed gift codes.
 */
#include "core/online/embedded_services.h"

#include <filesystem>
#include <fstream>

#include "core/online/service_addresses.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"

namespace kolvar {
namespace {

namespace fs = std::filesystem;

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kDefaultLogKilobytes = 512;

HttpResponse Reply(const Json& body) { return HttpResponse::Success(body.Dump()); }

// The reason goes under "error", where BackendClient looks for it to build its report.
HttpResponse Refuse(int status, std::string_view why) {
  return HttpResponse::WithStatus(status, Json(Json::Map{{"error", std::string(why)}}).Dump());
}

// A request without a form, a missing field and an empty field all give the same empty string, so
// callers test only for that.
std::string Field(const HttpRequest& request, const std::string& name) {
  if (!request.form) return "";
  const auto found = request.form->find(name);
  return found == request.form->end() ? "" : found->second;
}

/// A player's id follows from the title and the login, and tells nothing of the login.
std::string PlayerId(const std::string& title, const std::string& custom_id) {
  constexpr uint64_t kOffset = 14695981039346656037ull;
  constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t hash = kOffset;
  // The line break keeps title "ab" with login "c" apart from title "a" with login "bc".
  for (const char byte : title + '\n' + custom_id) {
    // Unsigned arithmetic wraps on overflow, and the cast gives bytes above 127 the same value
    // whether or not char is signed.
    hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
  }
  return Format("{:016X}", hash);
}

HttpResponse Backend(const std::string& path, const HttpRequest& request) {
  if (!request.form) return Refuse(kMethodNotAllowed, "Send a form");
  const Json& data = Content::Read("services/backend");
  const std::string title = Field(request, "title");
  bool known_title = false;
  for (const Json& known : data["titles"].AsList()) known_title |= known.AsString() == title;
  if (!known_title) return Refuse(kNotFound, "There is no such title");

  if (path == "/login") {
    const std::string custom_id = Field(request, "custom_id");
    if (custom_id.empty()) return Refuse(kBadRequest, "The login has no id");
    return Reply(Json::Map{{"player_id", PlayerId(title, custom_id)}});
  }
  // Login is answered above this check because it is the call that gives out the player id; the
  // calls below need one.
  if (Field(request, "player").empty()) return Refuse(kBadRequest, "Log in first");

  if (path == "/title-data") {
    const Json& all = data["title_data"];
    const std::string keys = Field(request, "keys");
    if (keys.empty()) return Reply(Json::Map{{"data", all}});
    Json::Map chosen;
    for (const std::string& key : Split(keys, ',')) {
      // Unknown keys are left out of the answer, not refused.
      if (const Json* value = all.Find(key)) chosen.emplace_back(key, *value);
    }
    return Reply(Json::Map{{"data", Json(std::move(chosen))}});
  }
  if (path == "/function") {
    if (Field(request, "name") != "getUTC") return Refuse(kNotFound, "There is no such function");
    const double milliseconds = (Clock::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds();
    // ExecuteFunction hands on what is under "result", so its caller receives the inner map with
    // messageValue, the UTC milliseconds since the Unix epoch.
    return Reply(
        Json::Map{{"result", Json::Map{{"messageValue", static_cast<int64_t>(milliseconds)}}}});
  }
  return Refuse(kNotFound, "There is no such call");
}

/// Appends to analytics.jsonl in the data folder. Past the limit the log starts again, keeping the
/// one before it as analytics.old.jsonl.
void Record(const Json& events) {
  const Json& limit = Content::Read("services/analytics")["log_kilobytes"];
  // A limit that is not an integer gives 512, and a negative one counts as 0, which moves the log
  // aside whenever it holds anything.
  const int kilobytes = limit.IsInteger() ? std::max(limit.AsInt(), 0) : kDefaultLogKilobytes;
  const uintmax_t max_bytes = static_cast<uintmax_t>(kilobytes) * 1024;
  const fs::path log = Application::DataFolder() / "analytics.jsonl";
  std::error_code absent;
  // For a missing file, file_size returns the largest value and sets the error, so the second test
  // is needed too. The size is checked before writing: with a limit of 1 kilobyte, a log of 1024
  // bytes is still added to, and one of 1025 is moved.
  if (fs::file_size(log, absent) > max_bytes && !absent) {
    // A failed rename is ignored, and the events then join the full log.
    fs::rename(log, Application::DataFolder() / "analytics.old.jsonl", absent);
  }
  std::ofstream file(log, std::ios::app);
  for (const Json& event : events.AsList()) file << event.Dump() << '\n';
}

HttpResponse Analytics(const std::string& path, const HttpRequest& request) {
  if (path == "/config") {
    return Reply(Json::Map{{"values", Content::Read("services/analytics")["remote_config"]}});
  }
  if (path == "/events") {
    const std::optional<Json> events = Json::Parse(Field(request, "events"));
    if (!events || !events->IsList()) return Refuse(kBadRequest, "The events are not a list");
    Record(*events);
    return Reply(Json::Map{{"stored", static_cast<int>(events->AsList().size())}});
  }
  return Refuse(kNotFound, "There is no such call");
}

HttpResponse Time(const std::string& path) {
  if (path != "/_webservices/currenttime.php") return Refuse(kNotFound, "There is no such page");
  const double milliseconds = (Clock::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds();
  return HttpResponse::Success(std::to_string(static_cast<int64_t>(milliseconds)));
}

/// Gift codes: a form with the typed code as "email". Each code is good once on this device; the
/// codes used so far are kept in gifts_used.txt in the data folder.
HttpResponse Gifts(const std::string& path, const HttpRequest& request) {
  if (path != "/redeem") return Refuse(kNotFound, "There is no such page");
  if (!request.form) return Refuse(kMethodNotAllowed, "Send a form");
  const std::string code = Field(request, "email");
  const Json* gifts = Content::Read("services/gifts")["codes"].Find(code);
  // An unknown or used code is no HTTP error: the status is success and the first line of the text
  // tells the outcome.
  if (code.empty() || !gifts || !gifts->IsList()) return HttpResponse::Success("unknown code\n");

  const fs::path used_file = Application::DataFolder() / "gifts_used.txt";
  std::ifstream used_in(used_file);
  for (std::string line; std::getline(used_in, line);) {
    if (line == code) return HttpResponse::Success("used\n");
  }
  std::ofstream(used_file, std::ios::app) << code << '\n';

  std::string answer = "done\n";
  for (const Json& gift : gifts->AsList()) {
    answer += Format("{}\n{}\n{}\n---\n", gift["category"].AsInt(), gift["item"].AsInt(),
                     gift["reason"].AsString());
  }
  return HttpResponse::Success(answer);
}

/// The price service: "/price/url.txt" names the base address, under which
/// "/games/BUNDLE/prices" answers that game's prices as JSON.
HttpResponse Prices(const std::string& path) {
  if (path == "/price/url.txt") return HttpResponse::Success(ServiceAddresses::Of("prices") + "\n");
  const std::string prefix = "/games/", suffix = "/prices";
  // The size test guards the subtraction below: "/games/prices" matches both ends by sharing a
  // slash, but its 13 characters are fewer than 7 + 7, and the difference would wrap around. It
  // also refuses an empty bundle, as in "/games//prices".
  if (!path.starts_with(prefix) || !path.ends_with(suffix) ||
      path.size() <= prefix.size() + suffix.size()) {
    return Refuse(kNotFound, "There is no such page");
  }
  const std::string bundle =
      path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
  const Json* game = Content::Read("services/prices")["games"].Find(bundle);
  if (!game || !game->IsMap()) return Refuse(kNotFound, "There is no such game");
  const Json* name = game->Find("name");
  const Json* purchases = game->Find("purchases");
  // A game without a name or purchases still gets both fields, as an empty string and an empty
  // list.
  return Reply(Json::Map{{"bundle_id", bundle},
                         {"name", name ? *name : Json("")},
                         {"icon_url", ""},
                         {"purchases", purchases ? *purchases : Json(Json::List{})}});
}

/// The promotion feed, as plain text.
HttpResponse Promotion(const std::string& path) {
  if (path != "/Products/Tarvo.xml") return Refuse(kNotFound, "There is no such page");
  const Json& feed = Content::Read("services/promotion")["feed"];
  return HttpResponse::Success(feed.IsString() ? feed.AsString() : "");
}

}  // namespace

HttpResponse EmbeddedServices::Answer(const std::string& service, const std::string& path,
                                      const HttpRequest& request) {
  if (service == "backend") return Backend(path, request);
  if (service == "analytics") return Analytics(path, request);
  if (service == "time") return Time(path);
  if (service == "gifts") return Gifts(path, request);
  if (service == "prices") return Prices(path);
  if (service == "promotion") return Promotion(path);
  return Refuse(kNotFound, "This service is not kept inside the game");
}

}  // namespace kolvar
