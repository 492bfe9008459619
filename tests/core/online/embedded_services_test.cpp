/*
 * Sends requests straight to the embedded services, with no HTTP between, and checks the status
 * and body of each answer. The helper makes form posts; a request without a form stands for any
 * other method.
 */
#include "core/online/embedded_services.h"

#include <filesystem>

#include "engine/base/json.h"
#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

namespace fs = std::filesystem;

class EmbeddedServicesTest : public WorldTest {
 protected:
  static HttpResponse Post(const std::string& service, const std::string& path, HttpForm form) {
    return EmbeddedServices::Answer(service, path, {.url = "", .form = std::move(form)});
  }
};

TEST_F(EmbeddedServicesTest, TheBackendKnowsOnlyItsTitlesAndGivesWhatIsAsked) {
  const HttpResponse login =
      Post("backend", "/login", {{"title", "K0LVAR-1"}, {"custom_id", "secret"}});
  ASSERT_TRUE(login.Ok());
  const std::string player = Json::Parse(login.body)->operator[]("player_id").AsString();
  // The player id must not give away the custom id it was made for, yet the same custom id has to
  // lead to the same player, as the next check shows.
  EXPECT_EQ(player.find("secret"), player.npos);
  EXPECT_EQ(Post("backend", "/login", {{"title", "K0LVAR-1"}, {"custom_id", "secret"}}).body,
            login.body);
  EXPECT_EQ(Post("backend", "/login", {{"title", "OTHER"}, {"custom_id", "secret"}}).status, 404);
  EXPECT_EQ(Post("backend", "/login", {{"title", "K0LVAR-1"}}).status, 400);
  // An empty request carries no form, so it is refused as the wrong method before its fields
  // matter.
  EXPECT_EQ(EmbeddedServices::Answer("backend", "/login", {}).status, 405);

  const HttpResponse some =
      Post("backend", "/title-data",
           {{"title", "K0LVAR-1"}, {"player", player}, {"keys", "DiscountPrice,Nope"}});
  // An unknown key is left out of the answer and is not an error.
  EXPECT_EQ(some.body, R"({"data":{"DiscountPrice":"1"}})");
  EXPECT_EQ(Post("backend", "/title-data", {{"title", "K0LVAR-1"}}).status, 400);
  EXPECT_EQ(Post("backend", "/function", {{"title", "K0LVAR-1"}, {"player", player}, {"name", "x"}})
                .status,
            404);
}

TEST_F(EmbeddedServicesTest, TheEventLogStaysWithinItsSize) {
  Content::Provide("services/analytics", ParseJson("{'remote_config': {}, 'log_kilobytes': 1}"));
  const std::string batch = "[" + std::string(R"({"kind":"Design","texts":["TryAgain:Coin"]},)") +
                            R"({"kind":"Design","texts":["TryAgain:VideoAd"]}])";
  // A batch is 92 bytes, so a hundred send about nine kilobytes through a log limited to one. The
  // older lines move to a second file, and 1200 leaves each file some room above 1024 bytes.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(Post("analytics", "/events", {{"events", batch}}).Ok());
  const fs::path folder = Application::DataFolder();
  EXPECT_LT(fs::file_size(folder / "analytics.jsonl"), 1200u);
  EXPECT_LT(fs::file_size(folder / "analytics.old.jsonl"), 1200u);
  EXPECT_EQ(Post("analytics", "/events", {{"events", "{not a list"}}).status, 400);
}

}  // namespace
}  // namespace kolvar
