#include "engine/ui/immediate/ImmediateGui.h"

#include "base/reflection/Register.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/immediate/GuiSurface.h"

namespace Engine {
namespace {

constexpr Color kButtonColor{0.85f, 0.85f, 0.85f};
constexpr Color kPressedColor{0.65f, 0.65f, 0.65f};

Rect OnScreen(Rect area) { return {area.x, Screen::Size().y - area.YMax(), area.width, area.height}; }

}  // namespace

RQ_CLASS(ImmediateGuiComponent, Component);

bool ImmediateGui::Button(Rect area, std::string_view label) {
  area = OnScreen(area);
  const bool is_held = surface_.Claim(area) && area.Contains(Input::MousePosition());
  surface_.Add({.Area = area,
                .Background = is_held && Input::GetMouseButton(0) ? kPressedColor : kButtonColor,
                .Label = std::string(label),
                .Style = Style,
                .Placing = Alignment::MiddleCenter});
  return is_held && Input::GetMouseButtonUp(0);
}

std::string ImmediateGui::TextField(Rect area, const std::string& text) {
  area = OnScreen(area);
  GuiSurface::Box box{.Area = area, .Background = Color::White(), .Label = text, .Style = Style};
  if (surface_.Claim(area)) {
    LineEditor& editor = surface_.Editor;
    editor.SetText(text);
    if (Input::GetMouseButtonDown(0)) editor.MoveCaretToEnd();
    for (const Keystroke& stroke : Input::Keystrokes()) {
      stroke.Character != 0 ? editor.Insert(stroke.Character) : editor.Apply(stroke.Key);
    }
    box.Label = editor.GetText();
    box.Caret = editor.Caret();
  }
  surface_.Add(box);
  return box.Label;
}

void ImmediateGuiComponent::OnAttached() { GuiSurface::Instance().Join(*this); }

}  // namespace Engine
