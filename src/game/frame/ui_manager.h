#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/boxed_value.h"
#include "common/object_pool.h"
#include "common/singleton.h"
#include "game/frame/language_key.h"
#include "game/frame/message_toast.h"
#include "game/frame/ui_base.h"
#include "game/frame/ui_path.h"

namespace sumweave {

// Opens, tracks and closes the popups, and shows toasts. A popup is built from its template when it opens and
// destroyed when it has closed. Showing one that is open gives it the new parameters and replays its
// animation.
class UIManager : public MonoSingleton<UIManager> {
 public:
  static constexpr char ToastPath[] = "UI/MessageToast";

  void ShowUI(Dialog dialog, const BoxedList& param = {}) { ShowUI(UIPath::GetPath(dialog), false, param); }
  void ShowUI(Panel panel, const BoxedList& param = {}) { ShowUI(UIPath::GetPath(panel), false, param); }
  // Null when the template is missing, or the popup has closed again at once.
  UIBase* ShowUI(const std::string& panelPath, bool isPreload, const BoxedList& parm);
  // Builds the dialog and leaves it hidden until it is shown.
  void PreloadUI(Dialog dialog, const BoxedList& param = {}) { ShowUI(UIPath::GetPath(dialog), true, param); }
  // The panel as it is if it is open; otherwise shows it.
  UIBase* GetShowUI(Panel panel, const BoxedList& param = {});

  // The popup no longer counts as open from the start of its close animation.
  void CloseUI(UIBase* uiBase);
  void CloseUI(const std::string& panelPath) { CloseUI(GetUI(panelPath)); }
  void CloseUI(Dialog dialog) { CloseUI(UIPath::GetPath(dialog)); }
  void CloseUI(Panel panel) { CloseUI(UIPath::GetPath(panel)); }
  // Without animation, newest first.
  void CloseAllShowUI(const std::vector<std::string>& ignoreList = {});

  // An open or preloaded popup, or null.
  UIBase* GetUI(const std::string& panelPath) const;
  UIBase* GetLastOpenUI() const { return m_UIList.empty() ? nullptr : GetUI(m_UIList.front()); }
  bool HasOpenDailogOrPanel() const { return !m_UIList.empty(); }
  bool HasUIShow(Panel panel) const;
  // Whether an open page or card hides the node, so that what moves on it is unseen (UIBase::Hides).
  bool Hides(const Node& node, float margin = 0) const;
  // The paths of the open popups, the one shown last first.
  const std::vector<std::string>& OpenPaths() const { return m_UIList; }

  // Queues a popup. Each close of a popup shows the next in the queue, dropping those whose `canShowFunc`
  // says no by then.
  void AddUI(Dialog dialog, BoxedList parms = {}, std::function<bool()> canShowFunc = {});
  void AddUI(Panel panel, BoxedList parms = {}, std::function<bool()> canShowFunc = {});

  // At most three are up; a fourth takes the place of the oldest.
  void ShowToast(const std::string& message);
  void ShowDebugMessage(const std::string& msg) { ShowToast(msg); }
  // A toast of the key's translation or, failing that, of its name.
  void ShowMessage(LanguageKey languageKey);

 private:
  struct SequenceData {
    bool CanShow() const { return !CanShowFunc || CanShowFunc(); }

    std::string Path;
    BoxedList Parms;
    std::function<bool()> CanShowFunc;
  };

  void OnInit() override;
  void InitToast();
  UIBase* CreateUI(const std::string& panelPath);
  void Forget(const std::string& panelPath);
  void OnUICloseOver();
  void ShowUIBySeq();

  std::map<std::string, Handle<UIBase>> m_UIDict;
  std::vector<std::string> m_UIList;
  std::deque<SequenceData> m_SeqDataList;
  std::optional<ObjectPool<MessageToast>> m_ToastPool;  // absent without the toast's template
  std::deque<MessageToast*> m_ToastList;                // oldest first
};

}  // namespace sumweave
