/*
 * Builds four pop-ups and hands their parts to one `PopUpManager`, which answers the clicks. The
 * question, material and price pop-ups share `BuildForm`, which makes a growing card with a
 * picture and a text, and then end with the row from `BuildAnswers`. The delivery note is put
 * together on its own, without a shade. Each builder fills its own `PopUpForm` in the manager and
 * stores the `Menu` in `MenuManager`.
 */
#include "content/panels/Panels.h"
#include "content/widgets/Motions.h"
#include "interface/lists/LazyLoadManager.h"
#include "interface/popups/PopUpManager.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

constexpr float cardWidth = 520;
constexpr Vec2 answerSize{170, 72};
/// Between a question and its answers, for the tutorial's hand, which points at them from above.
constexpr float handRoom = 10;

// Returns the button without a click, which `BuildAnswers` binds.
Widget Answer(const Ref<Node>& parent, std::string name, std::string_view icon, Tone tone) {
  const Widget button = Pressable(Tile(parent, std::move(name), tone)).Sized(answerSize);
  Icon(button, "Icon", icon).Around(Anchor::center, {0, 3}, Vec2{48});
  return button;
}

// The loader sits on the frame and fills the child picture. The rays are square, with the shorter
// side as their size: a frame of 456 by 210 gets rays of 210.
Ref<LazyLoadManager> FramedPicture(const Widget& card, const Vec2& size) {
  const Widget frame = Plate(card, "Picture", Color::Hex(0xFCDFE7), 20).Sized(size);
  Rays(frame, Colors::white).Sized(Vec2{std::min(size.x, size.y)});
  const Ref<LazyLoadManager> loader = frame->Add<LazyLoadManager>();
  loader->imageObj = Picture(frame, "Thumb", nullptr).Fill(Insets::All(4));
  return loader;
}

/// The two answers in a row. During the tutorial there is no saying no.
Widget BuildAnswers(const Stage& stage, const Widget& parent, PopUpForm& form) {
  // `Manager` gets or adds, so this is the same component whose forms the callers pass in.
  const Ref<PopUpManager> popUps = stage.Manager<PopUpManager>();
  // An empty spacer. The column's spacing of 16 falls on both sides of it, so the answers stand 16
  // + 10 + 16 = 42 below what precedes them.
  Group(parent, "HandRoom").Sized({cardWidth, handRoom});
  const Widget row = Row(parent, "Buttons", 20).Sized({cardWidth, answerSize.y});
  // The wrapper, not the button, is what waits for the tutorial's end. That leaves
  // `form.cancelBtn` free to be shown or hidden separately, and the wrapper's width follows its
  // content.
  const Widget cancel = stage.AfterTutorial(Row(row, "Cancel")).Sized(answerSize);
  cancel.Get<RowLayout>()->fitsWidth = true;
  form.cancelBtn = Answer(cancel, "CancelBtn", "Cross", Tone::Rose).OnClick(popUps, &PopUpManager::CancelQuestion);
  form.okBtn = Answer(row, "OkBtn", "Check", Tone::Mint).OnClick(popUps, &PopUpManager::PopUpClickedOk);
  return row;
}

/// A card that grows with what it shows, down to its text.
DialogParts BuildForm(const Stage& stage, std::string name, Tone tone, PopUpForm& form, Ref<Menu>& panel) {
  // The height of 300 is only a start, since the column below fits the card to its content.
  const DialogParts dialog = Dialog(stage.canvas, std::move(name), {cardWidth, 300}, "Card", "Open");
  Title(dialog.card, {}, {}, tone);
  ColumnLayout& column = *dialog.card->Add<ColumnLayout>();
  column.spacing = 16;
  // The top padding keeps the first row clear of the awning.
  column.padding = {0, 34, 0, awningDepth + 18};
  column.fitsHeight = true;

  // `panel` refers to a field of the `MenuManager`, so this assignment registers the menu there.
  panel = dialog.root->Add<Menu>();
  // Fetched rather than added: it relies on `Dialog` having put an animator on the root.
  form.animator = dialog.root.Get<Animator>();
  form.picture = FramedPicture(dialog.card, {cardWidth - 64, 210});
  const Widget text = Label(dialog.card, "Text", "", 27).Sized({cardWidth - 64, 80});
  // The text grows past its first 80 units as needed, and the card grows with it.
  text->Add<FitToText>();
  form.text = text.Get<Text>();
  return dialog;
}

void BuildQuestionForm(const Stage& stage, PopUpManager& popUps) {
  const DialogParts dialog = BuildForm(stage, "InfoPopUpBoss", Tone::Rose, popUps.question, stage.menus->infoPopUpBoss);
  BuildAnswers(stage, dialog.card, popUps.question);
}

/// It sits low and dims nothing, so that the paint can be judged.
void BuildMaterialForm(const Stage& stage, PopUpManager& popUps) {
  const DialogParts dialog =
      BuildForm(stage, "InfoPopChangeMaterial", Tone::Mint, popUps.mat, stage.menus->infoPopChangeMaterial);
  // Only the colour goes; the shade's node and image stay in place.
  dialog.shade.Get<Image>()->color = Colors::clear;
  dialog.card.Rect().Place(Anchor::bottom, {0, 16}, {cardWidth, 300});
  BuildAnswers(stage, dialog.card, popUps.mat);
}

// Adds a row of offers between the text and the answers. The price button calls the same handler
// as the `OkBtn` below it, so paying and agreeing take one path.
void BuildPriceForm(const Stage& stage, PopUpManager& popUps) {
  const DialogParts dialog =
      BuildForm(stage, "InfoPopSkipWaiting", Tone::Gold, popUps.skipWaiting, stage.menus->infoPopSkipWaiting);

  const Widget offers = Row(dialog.card, "Offers", 0).Sized({cardWidth, answerSize.y});
  const Widget price = TextButton(offers, "PriceBtn", "Price", "", Tone::Gold, {210, answerSize.y}, "Coin");
  price.OnClick(Ref<PopUpManager>(popUps), &PopUpManager::PopUpClickedOk);
  popUps.argumentText = price["Price"].Get<Text>();
  popUps.coinsLabel = price["Icon"];
  // The price button carries both currency icons, the coin visible and the gem hidden, and the
  // manager gets a handle to each.
  popUps.gemsLavel = Icon(price, "Gem", "Gem").At(Anchor::left, {14, 3}, Vec2{48}).Hidden();

  const Widget offer = Row(offers, "VideoOffer").Sized(answerSize);
  offer.Get<RowLayout>()->fitsWidth = true;
  // The slot is 240 wide and its button 222, set to the right, which leaves a gap of 18 towards
  // the price. As the row itself has no spacing, the gap comes and goes with the slot.
  const Widget slot = Group(offer, "WatchVideo").Sized({240, answerSize.y}).Hidden();
  TextButton(slot, "WatchVideoBtn", "_free", "Free", Tone::Sky, {222, answerSize.y}, "Video")
      .At(Anchor::right, {}, {222, answerSize.y})
      .OnClick(stage.menus, &MenuManager::SkipWaitingAddGem, true);
  popUps.videoOffer = offer;
  popUps.watchVideoBtn = slot;

  BuildAnswers(stage, dialog.card, popUps.skipWaiting);
}

/// A note at the edge of the screen, which lets the game go on.
void BuildOrderForm(const Stage& stage, PopUpManager& popUps) {
  constexpr Vec2 size{410, 140};
  const Widget root = Group(stage.canvas, "InfoPopUpDelivery").Hidden();
  const Widget card = Card(root, "Card").At(Anchor::topRight, {-18, -104}, size);
  card->Add<CanvasGroup>();
  // Read after `At` has placed the card, because the slide ends here. It starts one card width,
  // 410, further right.
  const Vec2 home = card.Rect().AnchoredPosition();

  PopUpForm& form = popUps.order;
  // The animation finds its target by the name "Card", so the child's name must match.
  form.animator = root->Add<Animator>(Motions::Slide("Open", "Card", home + Vec2{size.x, 0}, home, "ResetObject"));
  form.picture = FramedPicture(card, Vec2{108});
  // `FramedPicture` sets only a size; the loader's node is the frame itself, which is placed here.
  Widget(form.picture->node).At(Anchor::left, {14, 2}, Vec2{108});
  Icon(card, "Truck", "Truck").Around(Anchor::topLeft, {10, -8}, Vec2{60});
  // The left inset of 132 clears the picture, which ends at 14 + 108 = 122, and the right one of
  // 86 clears the button, which takes 16 + 62 = 78.
  form.text = Label(card, "Text", "", 22).Fill({132, 20, 86, 16}).Get<Text>();
  form.okBtn = IconButton(card, "OkBtn", "Check", Tone::Mint, 62)
                   .At(Anchor::right, {-16, 2}, Vec2{62})
                   .OnClick(Ref<PopUpManager>(popUps), &PopUpManager::OrderPopUpClickedOk);
  form.cancelBtn = CloseButton(card).OnClick(Ref<PopUpManager>(popUps), &PopUpManager::CancelQuestion);
  stage.menus->infoPopUpDelivery = root->Add<Menu>();
}

}  // namespace

void BuildPopUps(const Stage& stage) {
  PopUpManager& popUps = *stage.Manager<PopUpManager>();
  BuildMaterialForm(stage, popUps);
  BuildPriceForm(stage, popUps);
  BuildQuestionForm(stage, popUps);
  BuildOrderForm(stage, popUps);
}

}  // namespace sorvane::Panels
