// Choosing a design's store, the fields of its order, and the list of saved designs.

#include "content/designer/panels/Panels.h"
#include "core/ShippedFile.h"
#include "designer/interface/saved/LazyLoadMenuLoad.h"
#include "designer/interface/saved/SavedDesignRow.h"
#include "engine/animation/ClipPlayer.h"

namespace sorvane::Kestrova {
namespace {

using namespace Widgets;

// The title is added after the cross and would lie over it, so the cross is moved to the end
// again. The store chooser calls this before it makes its own cross, which is why finding none is
// allowed.
void AddTitle(const Workbench& bench, const Widget& card, Phrase phrase) {
  bench.Says(Title(card, "Text"), phrase);
  if (const Ref<Node> cross = card->Find("Back")) cross->SetAsLastSibling();
}

void AddStoreChooser(const Workbench& bench) {
  constexpr Vec2 tile{260, 210};
  // This dialog isn't made by DialogPanel: it hangs under "OtherPartsOfMenu", which must be on the
  // canvas by now, and its cross calls OpenShopsMenu with false where the others go back to the
  // last menu. The model manager keeps its animator.
  const DialogParts dialog = Dialog(bench.canvas->Find("OtherPartsOfMenu"), "Shops", {620, 850}, "Card", "Open");
  dialog.root->Add<sorvane::Menu>();
  bench.models->shopsAnimator = dialog.root.Get<Animator>();
  AddTitle(bench, dialog.card, Phrase::ChooseStore);
  CloseButton(dialog.card).OnClick(bench.models, &ModelMenager::OpenShopsMenu, false);

  // Two tiles 260 wide take 520 of the 560 that the margins leave of the 620 wide card, so 40
  // remain for gaps and padding.
  const ScrollList list = ScrollGrid(dialog.card, 2, tile, 20, 10);
  list.view.Fill({30, 30, 30, 110});
  // The store's name is both the caption and the value handed to SaveToShop. Without a logo the
  // heart stays as the icon.
  const auto addTile = [&](const std::string& name, const std::string& store, const SpritePtr& logo) {
    const Widget button = TileButton(list.content, name, "Heart", "Text", store, Tone::Cream, tile);
    button["Text"].Get<Text>()->style.size = 27;
    if (logo) button["Icon"].Get<Image>()->sprite = logo;
    return button.OnClick(bench.models, &ModelMenager::SaveToShop, store);
  };
  // The callback refers to the local list and addTile, so it has to run before this function
  // returns.
  ShippedFile::Read("XML/Stores", [&](const XmlElement& root) {
    for (const XmlElement* store : root.Child("Stores").Children("Store")) {
      const SpritePtr logo = Sprite::Load("Sprites/Stores/" + store->String("thumbName"));
      // Only logos that loaded are kept, so a position in this list is not a store's position in
      // the file: if the second of three stores has no logo, the third store's logo is at 1.
      if (logo) bench.carousel->listOfStoreLogo.push_back(logo);
      addTile(store->String("thumbName"), store->String("name"), logo);
    }
  });
  // Added after the stores read from the file, and captioned by a translated phrase instead of a
  // name from it.
  bench.Says(addTile("NoStore", "", nullptr), Phrase::NoStore);
}

void AddOrderPanel(const Workbench& bench) {
  // The pointer to member says which field of the model manager receives the finished input. One
  // loop can so build the rows and hand each input over; a new order field needs a line in the
  // table and a member to point at.
  struct Field {
    Ref<InputField> ModelMenager::*input;
    std::string name;
    Phrase phrase;
    std::string_view icon;
    std::string start;
  };
  const std::array<Field, 8> fields = {{{&ModelMenager::unlockOnLvl, "UnlockOnLvl", Phrase::UnlockLevel, "Lock", "2"},
                                        {&ModelMenager::designPrice, "DesignPrice", Phrase::DesignPrice, "Coin", "150"},
                                        {&ModelMenager::designTime, "DesignTime", Phrase::DesignSeconds, "Clock", "30"},
                                        {&ModelMenager::price, "Price", Phrase::OrderPrice, "Coin", "120"},
                                        {&ModelMenager::orderTime, "OrderTime", Phrase::OrderSeconds, "Truck", "45"},
                                        {&ModelMenager::numOfClothes, "NumOfClothes", Phrase::Pieces, "Hanger", "10"},
                                        {&ModelMenager::sellPrice, "SellPrice", Phrase::SellPrice, "Coins", "22"},
                                        {&ModelMenager::sellExp, "SellExp", Phrase::SellExperience, "Star", "3"}}};
  constexpr float rowHeight = 76;

  const Widget card = bench.DialogPanel("Order", {640, 1030}, "Panel").card;
  AddTitle(bench, card, Phrase::Order);
  float top = 110;
  const auto addRow = [&](const std::string& name, Phrase phrase, std::string_view icon) {
    // The exchange hands out the current top and moves it on by a row: 110, 186, 262 and so on.
    // Eight fields and two switches end at 870, and the buttons begin at 902 on a card 1030 high,
    // so one more row would run into them.
    const Widget row = Group(card, name + "Row").AlongTop(std::exchange(top, top + rowHeight), rowHeight, 40);
    Icon(row, "Icon", icon).At(Anchor::left, {}, {52, 52});
    // The insets keep the caption clear of the 52 wide icon on the left and the 176 wide input on
    // the right.
    bench.Says(Label(row, "Text", "", 25).Fill({66, 4, 190, 4}), phrase).Get<Text>()->style.horizontal = Align::Start;
    return row;
  };
  for (const Field& field : fields) {
    const Widget input = TextInput(addRow(field.name, field.phrase, field.icon), field.name, {176, 62}, 27)
                             .At(Anchor::right, {}, {176, 62});
    // The red plate is a hidden child of the input and covers it whole, so showing this one node
    // marks the field and brings the alert icon along.
    const Widget wrong = Plate(input, "Wrong", Color::Hex(0xFF3355, 0.25F), 18).Fill().Hidden();
    Icon(wrong, "Icon", "Alert").Around(Anchor::topRight, {-6, -8}, {40, 40});
    input.Get<InputField>()->maxLength = 12;
    input.Get<InputField>()->SetValue(field.start);
    (*bench.models).*field.input = input.Get<InputField>();
  }
  const auto addSwitch = [&](const std::string& name, Phrase phrase, std::string_view icon) {
    const Ref<Toggle> toggle =
        CheckBox(addRow(name, phrase, icon), name, 60).At(Anchor::right, {}, {60, 60}).Get<Toggle>();
    // Both switches start on, so a thumbnail and textures are asked for unless the player turns
    // them off.
    toggle->SetOn(true);
    return toggle;
  };
  bench.models->createThumb = addSwitch("CreateThumb", Phrase::MakeThumbnail, "Picture");
  bench.models->createTextures = addSwitch("CreateTextures", Phrase::MakeTextures, "Palette");

  const Widget buttons = Row(card, "Buttons", 24).AlongBottom(40, 88);
  // Ok just goes back to the last menu; SaveOrder is the button bound to the saving.
  bench.PhraseButton(buttons, "Ok", Phrase::Ok, Tone::Sky, {230, 88})
      .OnClick(bench.menus, &MenuMenager::BackToLastMenu);
  bench.models->saveOrderBtn = bench.PhraseButton(buttons, "SaveOrder", Phrase::Save, Tone::Mint, {280, 88}, "Save")
                                   .OnClick(bench.models, &ModelMenager::SaveCurrentOrder);
}

// The row stays hidden and carries no design of its own: its image has no sprite and its logo is a
// plain heart. Names and nesting are part of the pattern.
void AddRowTemplate(const Workbench& bench, const Widget& content) {
  const Widget row = Group(content, "LoadButtonEmpty").Sized({548, 264}).Hidden();
  const Widget holder = Group(row, "Holder");
  Plate(holder, "Background", wellColor, 26).Fill();

  const Widget images = Plate(holder, "Images", Colors::white, 14).At(Anchor::left, {16, 0}, {128, 244});
  const Widget spinner = Icon(images, "Loading", "Sparkle").Sized({64, 64});
  const ClipPtr turning = AnimationClip::Make("RotateZGUI0-360", 1, true);
  // A whole turn ends in the pose it began with, so no jump shows when the clip starts over.
  turning->Euler("", {{0, {}}, {1, {0, 0, -360}}});
  spinner->Add<ClipPlayer>()->AddClip(turning);
  // The same component is used in two ways: here it holds a row's spinner and picture, while the
  // one on the scroll view in AddLoadPanel is there to hear of scrolling.
  const Ref<LazyLoadMenuLoad> loader = row->Add<LazyLoadMenuLoad>();
  loader->loadingObj = spinner;
  loader->imageObj = Picture(images, "Image", nullptr).Fill(Insets::All(6));

  Picture(Group(holder, "StoreLogo").At(Anchor::topLeft, {240, -14}, {220, 130}), "Logo", IconNamed("Heart")).Fill();
  // Made before the buttons because both of them bind their clicks to it.
  const Ref<SavedDesignRow> design = row->Add<SavedDesignRow>();
  // The insets leave 372 by 88 of the 548 by 264 row. The buttons need 250, 16 between them and
  // 84, or 350 in all, so little room is left for a wider one.
  const Widget buttons = Row(holder, "Buttons", 16).Fill({160, 20, 16, 156});
  bench.PhraseButton(buttons, "Load", Phrase::Load, Tone::Mint, {250, 84})
      .OnClick(design, &SavedDesignRow::OnLoadClick);
  IconButton(buttons, "Delete", "Trash", Tone::Rose, 84).OnClick(design, &SavedDesignRow::RemoveSavedDesign);
}

void AddLoadPanel(const Workbench& bench) {
  const Widget card = bench.DialogPanel("Load", {640, 1040}, "Panel").card;
  AddTitle(bench, card, Phrase::LoadDressDesign);
  Picture(card, "Empty", IconNamed("Hanger"), Colors::white.WithAlpha(0.45F)).Sized({240, 240});

  // Here the scroll view is its own window.
  const ScrollList list = ScrollColumn(Group(card, "Holder").Fill({30, 30, 30, 100}), 16, 12);
  const Ref<Node> window = list.content->Parent();
  // The content has to move to the view before its old window is destroyed, or it would be
  // destroyed along with it. The view then gets a mask, as it now does the window's work of
  // clipping the rows.
  list.content->SetParent(list.view, false);
  window->DestroyNow();
  list.view->Add<RectMask>();
  list.view.Get<ScrollView>()->onScrolled.Add(list.view->Add<LazyLoadMenuLoad>(), &LazyLoadMenuLoad::ChangedPosition);
  AddRowTemplate(bench, list.content);
}

}  // namespace

void AddSavePanels(const Workbench& bench) {
  AddStoreChooser(bench);
  AddOrderPanel(bench);
  AddLoadPanel(bench);
}

}  // namespace sorvane::Kestrova
