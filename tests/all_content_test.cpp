#include <set>

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/scene/scene_loader.h"
#include "support/world_test.h"

// Reading a file logs each mistake in it, and a logged error fails the test.
namespace kolvar {
namespace {

using AllContent = WorldTest;

void CollectUses(const Json& value, std::set<std::string>& used) {
  if (value["use"].IsString()) used.insert(value["use"].AsString());
  if (value.IsList()) {
    for (const Json& item : value.AsList()) CollectUses(item, used);
  } else if (value.IsMap()) {
    for (const auto& member : value.AsMap()) CollectUses(member.second, used);
  }
}

TEST_F(AllContent, EverySceneLoads) {
  for (const std::string& name : SceneLoader::AllNames()) {
    EXPECT_NO_THROW(World::Current().DestroyNow({SceneLoader::BuildOffstage(name)})) << name;
  }
}

// One that is placed by `use` is checked where it stands, with its parameters and neighbours.
TEST_F(AllContent, EveryTemplateLoads) {
  std::set<std::string> used;
  for (const char* folder : {"scenes", "templates", "DataBases"}) {
    for (const std::string& file : Content::List(folder)) CollectUses(Content::Read(file), used);
  }
  for (const std::string& file : Content::List("templates")) {
    const std::string name = file.substr(file.find('/') + 1);
    if (used.contains(name)) continue;
    EXPECT_NO_THROW(Template<>(name).Original()) << name;
  }
}

}  // namespace
}  // namespace kolvar
