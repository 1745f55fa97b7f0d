/*
 * Fills a hidden list with one button per option and shows the chosen text in the caption. A click
 * on the node toggles the list, and a click on a row goes through SetValue, which stores the
 * choice.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace sumweave {

void Dropdown::OnCreate() { m_List.SetSorting(Sorting{SortingLayer::UpDialog}).SetActive(false); }

void Dropdown::SetOptions(std::vector<std::string> options) {
  for (const Handle<Node>& row : std::exchange(m_Rows, {})) {
    if (row) row->Destroy();
  }
  m_Options = std::move(options);
  for (int index = 0; index < std::ssize(m_Options); ++index) {
    Button& row = m_BuildRow(m_List, m_Options[index]);
    row.clicked.Connect(*this, [this, index] { SetValue(index); });
    m_Rows.emplace_back(row.GetNode());
  }
  SetValue(0);
}

void Dropdown::SetValue(int index) {
  // Closes the list even when the index is out of range, which leaves the value and caption alone.
  m_List.SetActive(false);
  if (index < 0 || index >= std::ssize(m_Options)) return;
  m_Value = index;
  m_Caption.SetPlainText(m_Options[index]);
}

bool Dropdown::AcceptsTouches() const { return GetNode().IsInteractableInHierarchy(); }

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (AcceptsTouches()) m_List.SetActive(!m_List.IsActiveSelf());
}

}  // namespace sumweave
