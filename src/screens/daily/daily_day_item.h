#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/node.h"

namespace sumweave {

class Button;
class Image;
class Label;
struct DailyDayData;
struct Sprite;

// One day of a calendar page: a date to pick, the selected one, a solved one with its stamp, or a day still
// to come.
class DailyDayItem : public Component {
 public:
  using CheckAction = std::function<void(std::shared_ptr<DailyDayData>)>;

  static constexpr float Width = 140;
  static constexpr float Height = 110;
  static constexpr Vec2 Size{Width, Height};
  static constexpr Color CommonTextColor{0, 0, 0, 0.9f};
  static constexpr Color DoneTextColor{1, 1, 1, 0};
  static constexpr Color SelectedTextColor{79 / 255.0f, 166 / 255.0f, 227 / 255.0f, 230 / 255.0f};
  static constexpr Color LockedTextColor{0, 0, 0, 0.2f};

  // Places the cell at its index of a seven-day grid, from the parent's upper left corner.
  void Init(int index, CheckAction checkAction);
  void Show(std::shared_ptr<DailyDayData> data, bool isChecked);
  void Hide();
  void UpdateStateUI(bool isChecked);
  void UpdateCheckedUI(bool isChecked) { UpdateStateUI(isChecked); }
  Node& GetRect() const { return *m_Content; }
  const std::shared_ptr<DailyDayData>& Data() const { return m_Data; }

  // Set by the template.
  Button* m_Btn = nullptr;
  Node* m_Content = nullptr;
  Node* m_CanClickObj = nullptr;
  Node* m_CheckedObj = nullptr;
  Image* m_CompleteImage = nullptr;
  std::array<const Sprite*, 7> m_CompleteSprites{};  // by weekday, from Sunday
  Label* m_DayText = nullptr;

 private:
  void OnStart() override;
  void OnClickBtn();

  CheckAction m_CheckAction;
  std::shared_ptr<DailyDayData> m_Data;
};

// Adds a cell, hidden, with its pivot on its upper left corner.
DailyDayItem& BuildDailyDayItem(Node& parent);

}  // namespace sumweave
