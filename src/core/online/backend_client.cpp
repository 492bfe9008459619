/*
 * Posts forms to the backend service and turns its JSON answers into typed callbacks. The three
 * requests go through Call, which adds the title, checks the answer and reports either a result or
 * a failure. They share one account record: SetTitleId fills its title and a successful login its
 * player id. The other two requests send both, so the title must be set and the login answered
 * before them.
 */
#include "core/online/backend_client.h"

#include "core/online/service_addresses.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "engine/scene/world_local.h"

namespace kolvar {
namespace {

constexpr size_t kMaxAnswer = 256 << 10;

struct Account {
  std::string title_id;
  std::string player_id;
};

WorldLocal<Account> account;

/// Posts `form` and hands on the answer's JSON object, or a report of what went wrong.
void Call(const Object* owner, const std::string& path, HttpForm form,
          Callback<const Json&> on_json, BackendClient::Failure on_error) {
  form["title"] = account->title_id;
  const HttpRequest request{.url = ServiceAddresses::Of("backend") + path,
                            .form = std::move(form),
                            .timeout = ServiceAddresses::Timeout(),
                            .max_bytes = kMaxAnswer};
  Http::Send(
      owner, request,
      [on_json = std::move(on_json), on_error = std::move(on_error)](const HttpResponse& response) {
        // Parsed before the status is looked at, since a refusal may carry its reason as JSON.
        const std::optional<Json> answer = Json::Parse(response.body);
        const bool is_object = answer && answer->IsMap();
        if (!response.Ok()) {
          const Json* why = is_object ? answer->Find("error") : nullptr;
          // A reason such as "Log in first" is reported with the response's own error in brackets
          // after it; without a reason that error stands alone.
          const std::string report = why && why->IsString()
                                         ? Format("{} ({})", why->AsString(), response.error)
                                         : response.error;
          if (on_error) on_error(report);
        } else if (!is_object) {
          if (on_error) on_error("The backend's answer is not a JSON object");
        } else if (on_json) {
          on_json(*answer);
        }
      });
}

}  // namespace

void BackendClient::SetTitleId(std::string title_id) {
  // A player id belongs to one title, so a new title forgets it; setting the same title again
  // keeps the login.
  if (title_id != account->title_id) account->player_id.clear();
  account->title_id = std::move(title_id);
}

void BackendClient::LoginWithCustomId(const Object* owner, const std::string& custom_id,
                                      bool create_account,
                                      Callback<const std::string&> on_player_id, Failure on_error) {
  HttpForm form{{"custom_id", custom_id}, {"create", create_account ? "1" : "0"}};
  // on_error is needed twice, here for an answer without an id and in Call for the other failures;
  // an answer meets only one of them.
  Call(
      owner, "/login", std::move(form),
      [on_player_id, on_error](const Json& answer) {
        const Json& id = answer["player_id"];
        if (!id.IsString() || id.AsString().empty()) {
          if (on_error) on_error("The backend gave no player id");
          return;
        }
        account->player_id = id.AsString();
        if (on_player_id) on_player_id(id.AsString());
      },
      on_error);
}

void BackendClient::GetTitleData(const Object* owner, const std::vector<std::string>& keys,
                                 Callback<const TitleData&> on_data, Failure on_error) {
  HttpForm form{{"player", account->player_id}};
  // Left out when there are none, which asks for all the data.
  if (!keys.empty()) form["keys"] = Join(keys, ",");
  Call(
      owner, "/title-data", std::move(form),
      [on_data = std::move(on_data)](const Json& answer) {
        TitleData data;
        if (const Json* map = answer.Find("data"); map && map->IsMap()) {
          // From here the map is present, even if empty; without a map under "data" the caller
          // gets nullopt, not an error.
          data.emplace();
          for (const auto& [key, value] : map->AsMap()) data->emplace(key, value.ToText());
        }
        if (on_data) on_data(data);
      },
      std::move(on_error));
}

void BackendClient::ExecuteFunction(const Object* owner, const std::string& name,
                                    Callback<const Json&> on_result, Failure on_error) {
  Call(
      owner, "/function", {{"player", account->player_id}, {"name", name}},
      [on_result = std::move(on_result)](const Json& answer) {
        if (on_result) on_result(answer["result"]);
      },
      std::move(on_error));
}

}  // namespace kolvar
