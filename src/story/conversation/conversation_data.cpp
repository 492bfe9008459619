/*
 * Finds and reads conversations by name, offers bulk edits for dialogues whose two speakers take
 * turns, and breaks text into lines. The edits go by a line's position alone, not by who speaks
 * it.
 */
#include "story/conversation/conversation_data.h"

#include "engine/audio/sound_clip.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "story/conversation/conversation_avatar.h"

namespace kolvar::Conversation {
namespace {

std::string DocumentOf(const std::string& name) { return "story/conversations/" + name; }

template <class Change>
void ForLines(std::vector<ConversationData::Dialogue>& lines, int first, Change change) {
  // Steps over every other line: from 0 it changes 0, 2, 4, and from 1 it changes 1, 3, 5.
  for (size_t i = first; i < lines.size(); i += 2) change(lines[i]);
}

}  // namespace

bool ConversationData::Exists(const std::string& name) { return Content::Has(DocumentOf(name)); }

std::shared_ptr<ConversationData> ConversationData::Load(const std::string& name) {
  return std::make_shared<ConversationData>(ReadTable<ConversationData>(DocumentOf(name)));
}

void ConversationData::Editor_SetZodan1to2() {
  ForLines(Dialogues, 0, [](Dialogue& line) {
    line.WithoutAvatar = false;
    line.AvatarIndex = 1;
    line.Vision = VisionAlign::Right;
  });
}

// Changes the speaker of the odd lines but leaves their side alone; the two tools that follow set
// it.
void ConversationData::Editor_SetZodan1to1() {
  ForLines(Dialogues, 1, [](Dialogue& line) {
    line.WithoutAvatar = false;
    line.AvatarIndex = 0;
  });
}

void ConversationData::Editor_SetZodanLeftto1() {
  ForLines(Dialogues, 1, [](Dialogue& line) { line.Vision = VisionAlign::Left; });
}

void ConversationData::Editor_SetZodanRightto1() {
  ForLines(Dialogues, 1, [](Dialogue& line) { line.Vision = VisionAlign::Right; });
}

void ConversationData::Editor_SetZodanLeftto2() {
  ForLines(Dialogues, 0, [](Dialogue& line) { line.Vision = VisionAlign::Left; });
}

void ConversationData::Editor_SetZodanRightto2() {
  ForLines(Dialogues, 0, [](Dialogue& line) { line.Vision = VisionAlign::Right; });
}

void ConversationData::Editor_SetInvertAlign() {
  for (auto& line : Dialogues) {
    line.Vision = line.Vision == VisionAlign::Right ? VisionAlign::Left : VisionAlign::Right;
  }
}

std::vector<std::string> WrapLine(const std::string& text, int line_length) {
  // Counting and cutting work on decoded characters, so a break never falls inside a multi-byte
  // letter.
  const std::u32string characters = DecodeUtf8(text);
  std::vector<std::string> lines;
  int last_space = -1;
  int start = 0;
  int count = 0;
  for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
    ++count;
    if (characters[i] == U' ') last_space = i;
    // A limit of zero or less turns wrapping off, and the whole text comes back as one line.
    if (line_length <= 0 || count < line_length) continue;
    // A blank before start was used up by an earlier break and does not count. With a limit of 5,
    // "ab cd efg" reaches 5 at the d and breaks after "ab"; the count restarts there, so "cd efg"
    // stays whole with 6 characters.
    if (last_space >= start) {
      lines.push_back(EncodeUtf8(characters.substr(start, last_space - start)));
      start = last_space + 1;
    } else {
      // No blank since the last break: cut the word at the limit rather than lose the text.
      lines.push_back(EncodeUtf8(characters.substr(start, i + 1 - start)));
      start = i + 1;
    }
    count = 0;
  }
  // The remainder is always added, so even an empty text gives one line.
  lines.push_back(EncodeUtf8(characters.substr(std::min<size_t>(start, characters.size()))));
  return lines;
}

}  // namespace kolvar::Conversation
