#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class Image;
class Rect;
class SoundSource;
class Text;

/// One toast. It fades as it ages, and as newer ones push it along the stack.
class AlertMessage_Box : public Component {
 public:
  std::vector<Ref<Image>> Images;
  std::vector<Ref<Text>> Texts;  ///< The first holds the message.
  Ref<Rect> MyRect;
  float UpY = 0;    ///< How far from the stack's origin it is invisible,
  float DownY = 1;  ///< and how far it is opaque.

  void Active(float time, const std::string& message);
  void SetAlpha(float alpha);
  void Deactive() { GetNode()->SetActive(false); }

  KOLVAR_FIELDS(Images, Texts, MyRect, UpY, DownY)

 private:
  void OnFrame() override;

  float duration_ = 0;
  float elapsed_ = 0;
  float alpha_ = -1;
};

/// Short notices that show over any scene and leave by themselves, on game time.
class AlertMessage : public Component {
 public:
  enum class MessageType {
    NotSameClass,  ///< "*" is the least class that the city point admits.
    NotDriveOutArea,
    TurnOffCarForComsuableLow,
    PasssengerWithShipment,
    TurnOffCarForOutOfGas,
    FirstSelectChestSlot,
    CarIsFull,
    PoliceChaseCause,
  };

  struct Message {
    static constexpr float kUsualTime = -1;

    std::string Name;  ///< A note for whoever edits the list.
    MessageType Type = MessageType::NotSameClass;
    std::string Text;
    float CustomTime = kUsualTime;  ///< Seconds.

    KOLVAR_FIELDS(Name, Type, Text, CustomTime)
  };

  static inline Ref<AlertMessage> Instance;

  Ref<SoundSource> Sfx;
  float MessageTime = 3;  ///< Seconds.
  std::vector<Ref<AlertMessage_Box>> Boxes;
  std::vector<Message> Messages;

  /// `replace_text`, unless it is empty, takes the place of "*". With every box in use, nothing
  /// shows.
  void ShowMessage(MessageType type, std::string_view replace_text = "");

  AlertMessage_Box* GetFreeBox() const;
  const Message* GetMessageByType(MessageType type) const;

  KOLVAR_FIELDS(Sfx, MessageTime, Boxes, Messages)

 private:
  void OnCreate() override { Instance = this; }
  void OnFrame() override;
};

}  // namespace kolvar
