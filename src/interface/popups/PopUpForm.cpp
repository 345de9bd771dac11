/*
 * Shows and hides one panel through its animator's bool, which `IsOpen` also reads, so no second
 * flag can disagree.
 */
#include "interface/popups/PopUpForm.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "interface/lists/LazyLoadManager.h"

namespace sorvane {

void PopUpForm::Open(const std::string& line, bool showCancel, bool showOk, const std::string& path) const {
  // A timer left by an earlier message would close the new content too soon. A new timer must
  // therefore be set after this call.
  timer.Stop();
  animator->node->SetActive(true);
  animator->SetBool("Open", true);
  text->text = line;
  okBtn->SetActive(showOk);
  cancelBtn->SetActive(showCancel);

  picture->node->SetActive(!path.empty());
  picture->SetPathForImage(path);
  picture->LoadImage();
}

void PopUpForm::Close() const {
  timer.Stop();
  animator->SetBool("Open", false);
}

bool PopUpForm::IsOpen() const { return animator->GetBool("Open"); }

}  // namespace sorvane
