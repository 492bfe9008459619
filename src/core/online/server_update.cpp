/*
 * Compares the installed version with two from the remote configuration and turns the outcome into
 * a message for the player. CheckForUpdate starts it, CheckUpdates answers with two flags, and
 * OnUpdateAnswer picks the link and the kind of message. The two ServerSystem methods are defined
 * here because they share the configuration helper.
 */
#include "core/online/server_update.h"

#include "core/boot/main_manager.h"
#include "core/online/analytics_client.h"
#include "core/online/server_system.h"
#include "core/ui/message_box.h"
#include "engine/base/text.h"
#include "engine/platform/application.h"

namespace kolvar {
namespace {

std::string RemoteConfig(const std::string& key) {
  // Without an analytics client each key reads as empty, which the version checks take as no
  // version given.
  return AnalyticsClient::Instance ? AnalyticsClient::Instance->GetRemoteConfig(key) : "";
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) letter = static_cast<char>(std::tolower(letter));
  return lowered;
}

}  // namespace

void ServerUpdate::CheckUpdates(const Callback<bool, bool>& result) {
  const std::string force = RemoteConfig("ForceUV");
  // An empty reading leaves the saved version alone, so a run without the configuration cannot
  // lift a forced update. A reading that is not empty replaces it, even with a lower version.
  if (!force.empty()) LastForce = force;
  const std::string available = RemoteConfig("AvailableUV");
  const std::string installed = Application::Version();

  const std::string last_force = LastForce;
  if (!result) return;
  // Tested before the offer, so a version below both limits is reported as forced.
  if (!last_force.empty() && NewIsHigher(installed, last_force)) return result(true, true);
  if (!available.empty() && NewIsHigher(installed, available)) return result(true, false);
  result(false, false);
}

bool ServerUpdate::NewIsHigher(std::string_view current_v, std::string_view server_v) {
  const std::vector<int> current = GetNumbers(current_v);
  const std::vector<int> server = GetNumbers(server_v);
  for (size_t index = 0; index < server.size(); ++index) {
    const int mine = index < current.size() ? current[index] : 0;
    // The first difference decides, and parts compare as numbers, not as text: for 1.9 against
    // 1.10, 1 equals 1, then 9 < 10 gives true. Parts that only the installed version has are not
    // looked at, so 1.2.1 against 1.2 gives false.
    if (mine != server[index]) return mine < server[index];
  }
  return false;
}

std::vector<int> ServerUpdate::GetNumbers(std::string_view version) {
  std::vector<int> numbers;
  for (const std::string& part : Split(version, '.')) numbers.push_back(ParseInt(part).value_or(0));
  return numbers;
}

void ServerSystem::CheckForUpdate() {
  ServerUpdate::CheckUpdates(
      [this](bool have_update, bool is_force) { OnUpdateAnswer(have_update, is_force); });
}

void ServerSystem::OnUpdateAnswer(bool have_update, bool is_force) {
  if (!have_update || !MessageBox::Instance) return;
  std::string link = RemoteConfig("UpdateURL");
  // Only a web or store address is opened; anything else sends the player to the store's page.
  if (link.empty() || Lowered(Trim(link)) == "none" || !Application::IsSafeUrl(link)) {
    link = MainManager::Instance ? MainManager::Instance->GetStoreURL() : "";
  }
  if (is_force) {
    // The link is captured by value, since the player may answer long after this method has
    // returned.
    MessageBox::Instance->ShowMessage(ForceUpdateLine1, ForceUpdateLine2, [link] {
      Application::OpenUrl(link);
      Application::Quit();
    });
  } else {
    MessageBox::Instance->AskMeessage(OfferUpdateLine1, OfferUpdateLine2, [link](bool yes) {
      if (yes) Application::OpenUrl(link);
    });
  }
}

}  // namespace kolvar
