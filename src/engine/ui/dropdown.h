#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/input.h"

namespace sumweave {

class Button;
class Label;

// A choice of one text from a list, which a tap on the node opens and closes.
class Dropdown : public Component, public PressHandler {
 public:
  // Adds the row of one option to the list and returns its button.
  using RowBuilder = std::function<Button&(Node& list, const std::string& option)>;

  // `caption` and `list` lie under this node. The list lays out its own rows, and is drawn above the dialog.
  Dropdown(Label& caption, Node& list, RowBuilder buildRow)
      : m_Caption(caption), m_List(list), m_BuildRow(std::move(buildRow)) {}

  // Selects the first.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return m_Value; }
  void SetValue(int index);

  bool AcceptsTouches() const override;

 private:
  void OnCreate() override;
  void OnPointerClick(const PointerEvent&) override;

  Label& m_Caption;
  Node& m_List;
  RowBuilder m_BuildRow;
  std::vector<std::string> m_Options;
  std::vector<Handle<Node>> m_Rows;
  int m_Value = 0;
};

}  // namespace sumweave
