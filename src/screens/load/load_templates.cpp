/*
 * Builds the node trees of the loading screen and the privacy dialog, and registers each builder
 * under the path of its scene or dialog. A builder adds the view first and then hands it pointers
 * to the parts that its methods use.
 */
#include "screens/load/load_templates.h"

#include "common/templates.h"
#include "game/frame/rich_text_linker.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_path.h"
#include "screens/kit/kit.h"
#include "screens/load/load_scene_ui.h"
#include "screens/load/privacy_ui_dialog.h"

namespace sumweave {
namespace {

using namespace Kit;

void BuildLoadSceneUI(Node& root) {
  auto& view = root.Stretch().Add<LoadSceneUI>();
  view.m_ProgressImage = &AddFillBar(In(root, "m_ProgressImage").Bottom(320).Size(700, 54));
  view.m_ProgressText =
      &AddText(In(root, "m_ProgressText").Bottom(240).Width(300), kNumber.Outlined(kDarkWood));
}

void BuildPrivacyUIDialog(Node& root) {
  auto& view = root.Add<PrivacyUIDialog>();
  Node& body = BuildDialog(view, "k_welcome", Leaving::ByChoice).body;
  AddPicture(body, "picture/privacy");
  // The slot names no height, so the paragraph grows with its lines.
  AddParagraph(In(body, "PolicyText"), "k_privacy_des").GetNode().Add<RichTextLinker>();
  // The dialog's OnCreate adds a listener to this button, so it must be set before that runs.
  view.m_AcceptBtn = AddButton(In(body, "m_AcceptBtn"), kCoral, "k_accept");
}

}  // namespace

void RegisterLoadTemplates() {
  Templates::Register(SceneController::GetPath(GameScene::Load), BuildLoadSceneUI);
  Templates::Register(UIPath::GetPath(Dialog::PrivacyUI), BuildPrivacyUIDialog);
}

}  // namespace sumweave
