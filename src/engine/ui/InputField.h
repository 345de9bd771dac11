#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace sorvane {

/// A line of text to type into. A click starts the editing with everything selected, so that typing replaces it;
/// Return or a press elsewhere ends it.
class InputField final : public Control {
 public:
  Event<const std::string&> onChanged;
  Event<const std::string&> onEndEdit;

  Ref<Text> label;        ///< Shows the value. The caret and the selection are added below it.
  Ref<Node> placeholder;  ///< Active while the value is empty.
  int maxLength = 200;    ///< In characters.

  const std::string& Value() const { return value; }
  void SetValue(std::string newValue);

  bool Editing() const { return editing; }

  void OnEnable() override { Show(); }
  void OnDisable() override { EndEditing(); }
  void OnClick() override;
  void OnFrame() override;

 private:
  void ApplyKeys();
  void EndEditing();
  void Show();
  void ShowCaret();

  std::string value;
  Ref<UiRect> caretRect;
  std::size_t caret = 0;  ///< In characters.
  bool editing = false;
  bool allSelected = false;
};

}  // namespace sorvane
