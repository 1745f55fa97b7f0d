/*
 * Keeps popups in m_UIDict, which holds open and preloaded ones by path, and m_UIList, which holds
 * the open ones with the latest first. ShowUI builds or reuses a popup and lists it; closing takes
 * it out of both before its animation starts. The DialogList event, triggered when a popup has
 * closed, shows the next queued one. Toasts run apart from this, from a pool and a list of those
 * on screen.
 */
#include "game/frame/ui_manager.h"

#include <algorithm>

#include "common/enum_util.h"
#include "common/event_manager.h"
#include "common/templates.h"
#include "engine/core/log.h"
#include "game/frame/language_controller.h"
#include "game/frame/save_notice.h"

namespace sumweave {
namespace {

constexpr size_t kMaxToasts = 3;

bool Contains(const std::vector<std::string>& paths, const std::string& path) {
  return std::ranges::find(paths, path) != paths.end();
}

}  // namespace

void UIManager::OnInit() {
  EventManager::Instance().RegisterEvent(EventName::DialogList, *this, &UIManager::ShowUIBySeq);
  GetNode().Stretch().SetSorting(Sorting{SortingLayer::Dialog});
  InitToast();
  if (Templates::Find(SaveNotice::kTemplatePath))
    Templates::Instantiate(SaveNotice::kTemplatePath, GetNode());
}

UIBase* UIManager::ShowUI(const std::string& panelPath, bool isPreload, const BoxedList& parm) {
  UIBase* popup = GetUI(panelPath);
  if (!popup) popup = CreateUI(panelPath);
  if (!popup) return nullptr;

  // Unlisting the path first moves a popup shown again to the front: with B, A open, showing A
  // gives A, B.
  std::erase(m_UIList, panelPath);
  popup->Show(panelPath, isPreload, parm);
  // A popup that closed itself while showing must not be listed: nothing would ever take it off again.
  if (popup->IsClosing()) return nullptr;
  if (isPreload) return popup;

  // OnShow may have shown the same path itself, so check again to list it once.
  if (!Contains(m_UIList, panelPath)) m_UIList.insert(m_UIList.begin(), panelPath);
  EventManager::Instance().TriggerEvent(EventName::UI_EVENT_EXIST_SHOW_DIALOG);
  return popup;
}

UIBase* UIManager::CreateUI(const std::string& panelPath) {
  auto* popup = Templates::Instantiate<UIBase>(panelPath, GetNode());
  if (!popup) return nullptr;
  popup->OnCloseOverEvent.Connect(*this, [this] { OnUICloseOver(); });
  m_UIDict[panelPath] = popup;
  return popup;
}

UIBase* UIManager::GetShowUI(Panel panel, const BoxedList& param) {
  const std::string path = UIPath::GetPath(panel);
  return HasUIShow(panel) ? GetUI(path) : ShowUI(path, false, param);
}

UIBase* UIManager::GetUI(const std::string& panelPath) const {
  const auto entry = m_UIDict.find(panelPath);
  return entry == m_UIDict.end() ? nullptr : entry->second.Get();
}

bool UIManager::HasUIShow(Panel panel) const { return Contains(m_UIList, UIPath::GetPath(panel)); }

bool UIManager::Hides(const Node& node, float margin) const {
  return std::ranges::any_of(m_UIList, [&](const std::string& path) {
    const UIBase* popup = GetUI(path);
    return popup && popup->Hides(node, margin);
  });
}

void UIManager::CloseUI(UIBase* uiBase) {
  if (!uiBase) return;
  // By now the path may belong to a newer instance.
  if (GetUI(uiBase->PanelPath()) == uiBase) Forget(uiBase->PanelPath());
  // Since the path is already forgotten, ShowUI can build a new instance while this one animates
  // out.
  uiBase->Close();
}

void UIManager::CloseAllShowUI(const std::vector<std::string>& ignoreList) {
  // Loop over a copy, because Forget changes m_UIList.
  for (const std::string& path : std::vector(m_UIList)) {
    if (Contains(ignoreList, path)) continue;
    UIBase* popup = GetUI(path);
    // Forget it before closing, so that OnUICloseOver finds the list empty after the last popup.
    Forget(path);
    if (popup) popup->CloseImmediate();
  }
}

void UIManager::Forget(const std::string& panelPath) {
  m_UIDict.erase(panelPath);
  std::erase(m_UIList, panelPath);
}

void UIManager::OnUICloseOver() {
  if (m_UIList.empty()) EventManager::Instance().TriggerEvent(EventName::UI_EVENT_CLOSE_ALL_DIALOG);
  EventManager::Instance().TriggerEvent(EventName::UI_EVENT_CLOSE_DIALOG);
}

// Adding does not start the queue; the entry waits for the next DialogList event.
void UIManager::AddUI(Dialog dialog, BoxedList parms, std::function<bool()> canShowFunc) {
  m_SeqDataList.push_back({UIPath::GetPath(dialog), std::move(parms), std::move(canShowFunc)});
}

void UIManager::AddUI(Panel panel, BoxedList parms, std::function<bool()> canShowFunc) {
  m_SeqDataList.push_back({UIPath::GetPath(panel), std::move(parms), std::move(canShowFunc)});
}

void UIManager::ShowUIBySeq() {
  if (m_SeqDataList.empty()) return;
  // Taken off the queue before CanShow and ShowUI run, as their callbacks may add to it or trigger
  // it again.
  const SequenceData next = std::move(m_SeqDataList.front());
  m_SeqDataList.pop_front();
  if (next.CanShow()) {
    ShowUI(next.Path, false, next.Parms);
  } else {
    // Come back for the next entry: if the first two are refused and the third is allowed, the
    // third is shown.
    EventManager::Instance().TriggerEvent(EventName::DialogList);
  }
}

void UIManager::InitToast() {
  if (!Templates::Find(ToastPath)) return;
  m_ToastPool.emplace(GetNode(), [](Node& parent) -> MessageToast& {
    return *Templates::Instantiate<MessageToast>(ToastPath, parent);
  });
  m_ToastPool->Init(1);
}

void UIManager::ShowToast(const std::string& message) {
  if (!m_ToastPool) return LogInfo("Toast: {}", message);
  MessageToast* toast = nullptr;
  if (m_ToastList.size() < kMaxToasts) {
    toast = &m_ToastPool->UseObject();
  } else {
    // With three up, the oldest is taken from the front and listed again as the newest, without
    // asking the pool for another.
    toast = m_ToastList.front();
    m_ToastList.pop_front();
  }
  m_ToastList.push_back(toast);
  toast->Show(message, [this, toast] {
    std::erase(m_ToastList, toast);
    m_ToastPool->RecycleObject(toast);
  });
}

void UIManager::ShowMessage(LanguageKey languageKey) {
  const std::string text = LanguageController::Instance().GetTranslate(languageKey);
  ShowToast(text.empty() ? std::string(EnumName(languageKey)) : text);
}

}  // namespace sumweave
