/*
 * Builds the privacy page inside the settings dialog and connects it to a `PrivacyPolicyLoader` on
 * its own root. The loader receives the body, title and address texts, and its methods open and
 * close the page and follow the addresses.
 */
#include "content/panels/Panels.h"
#include "services/PrivacyPolicyLoader.h"

namespace sorvane::Panels {
namespace {

using namespace Widgets;

// Two address buttons of 430 with a gap of 18 take 878 of this width.
constexpr Vec2 cardSize{940, 620};

/// Answers the text that shows the address.
Ref<Text> AddressButton(const Widget& row, std::string name, std::string_view icon,
                        const Ref<PrivacyPolicyLoader>& loader, void (PrivacyPolicyLoader::*open)() const) {
  const Widget button =
      TextButton(row, std::move(name), "Address", "", Tone::Sky, {430, 60}, icon).OnClick(loader, open);
  const Ref<Text> address = button["Address"].Get<Text>();
  address->style.wraps = false;
  address->style.size = 19;
  return address;
}

}  // namespace

void BuildPrivacyPanel(const Ref<Node>& settings, const Widget& openButton) {
  const Widget root = Group(settings, "PrivacyPolicy");
  CatchPointer(root);
  const Ref<PrivacyPolicyLoader> loader = root->Add<PrivacyPolicyLoader>();
  // Handed over before `DisablePanel` runs, so that the page starts closed through the same method
  // that the cross calls.
  loader->privacyPanel = root->Add<CanvasGroup>();
  loader->DisablePanel();
  openButton.OnClick(loader, &PrivacyPolicyLoader::EnablePanel);

  const Widget card = Card(root, "Card").Around(Anchor::center, {0, -16}, cardSize);
  const Widget well = Plate(card, "Page", Colors::white, 20).Fill({28, 104, 28, awningDepth + 14});
  // The height starts at 0 and comes from `FitToText`; the width of 840 leaves 44 of the well's
  // 884.
  const Widget body =
      Label(ScrollColumn(well, 0, 20).content, "Body", "", 19, Palette::ink).Sized({cardSize.x - 100, 0});
  body->Add<FitToText>();
  loader->privacyPolicyText = body.Get<Text>();
  TextStyle& style = loader->privacyPolicyText->style;
  style.horizontal = style.vertical = Align::Start;
  style.bold = false;
  style.lineSpacing = 1.15F;

  // The row ends at 28 + 64 = 92, 12 below the page's lower edge at 104.
  const Widget addresses = Row(card, "Addresses", 18).AlongBottom(28, 64);
  loader->privacyPolicyLink =
      AddressButton(addresses, "Site", "Link", loader, &PrivacyPolicyLoader::GoToSitePrivacyPolicy);
  loader->privacyPolicyEmail = AddressButton(addresses, "Email", "Mail", loader, &PrivacyPolicyLoader::GoToEmail);

  loader->privacyPolicyTitleText = Title(card, "_privacyPolicy", "Privacy Policy", Tone::Sky)->GetInSubtree<Text>();
  CloseButton(card).OnClick(loader, &PrivacyPolicyLoader::DisablePanel);
}

}  // namespace sorvane::Panels
