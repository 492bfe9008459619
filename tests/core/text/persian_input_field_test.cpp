/*
 * Types into an InputField and checks what PersianInputField shows in a second Text. Each value is
 * set on the box, one Step lets the mirror notice it, and then the shown text and its alignment
 * are read. Latin text is copied and aligned left; other text goes through VantoPersianText and is
 * aligned right.
 */
#include "core/text/persian_input_field.h"

#include <gtest/gtest.h>

#include "core/text/persian_char.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using PersianTyping = WorldTest;

TEST_F(PersianTyping, ShowsLatinFromTheLeftAndPersianShapedFromTheRight) {
  // The component finds its box and its display by node name. Typed is the input field's own text,
  // and Shown is the one the mirror writes to.
  Node* field = Build(
      "{'name': 'Name', 'Canvas': {}, 'PersianInputField': {'myTextBox': 'Box', 'persianText': "
      "'Shown'},"
      " 'children': [{'name': 'Box', 'InputField': {'display': 'Typed'},"
      "   'children': [{'name': 'Typed', 'Text': {}}]}, {'name': 'Shown', 'Text': {}}]}");
  Step();
  PersianInputField& mirror = *field->Get<PersianInputField>();
  Text& shown = *field->Find("Shown")->Get<Text>();

  // The display starts at the top; a field whose text sits mid-height keeps it there.
  const std::tuple<std::string, std::string, Align> cases[] = {
      {"Hello", "Hello", Align::TopLeft},
      {"سلام", PersianChar::VantoPersianText("سلام"), Align::TopRight},
      {"12 abc", PersianChar::VantoPersianText("12 abc"), Align::TopRight},
  };
  // Set once before the loop, so each case starts from the alignment the last one left. Only the
  // horizontal part may change; the top must survive all three. "12 abc" starts with a digit and
  // takes the Persian way despite its Latin letters.
  shown.align = Align::Top;
  for (const auto& [typed, expected, align] : cases) {
    field->Find("Box")->Get<InputField>()->SetValue(typed);
    Step();
    EXPECT_EQ(shown.text, expected) << typed;
    EXPECT_EQ(shown.align, align) << typed;
  }
  shown.align = Align::Center;
  for (const auto& [typed, left] : {std::pair{"Ali", true}, std::pair{"علی", false}}) {
    field->Find("Box")->Get<InputField>()->SetValue(typed);
    Step();
    EXPECT_EQ(shown.align, left ? Align::Left : Align::Right) << typed;
  }
  field->Find("Box")->Get<InputField>()->SetValue("");
  Step();
  EXPECT_EQ(mirror.text(), "");

  // A value set from code must not come back through text() on the next frame, as a typed one
  // would.
  mirror.SetVantoText("Ali");
  Step();
  EXPECT_EQ(mirror.text(), "") << "what is set from code counts as shown already";
}

}  // namespace
}  // namespace kolvar
