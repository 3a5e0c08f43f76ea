#pragma once

namespace mavrel::engine {
class GameObject;
class Toggle;
}  // namespace mavrel::engine

namespace mavrel {

class CardCollection;
class CardCollectionElement;
class CardDeckDetail;
class CardDeckPanel;
class CardElementScript;
class CharacterdetailUi;
class DeckCharUpgradeTutorialController;
class DeckTutorialController;
class characterElementScript;
class SpellElement;
class SpellPanel;
class SubScreenPopUps;

// The deck screens' object trees, built in code with the names their logic
// looks up; each is built under `parent` and its buttons are bound here.

// A card tile ("cardDeck"), its info and notification bubbles included.
CardElementScript& BuildCardTile(engine::GameObject& parent);
// One section of the collection with its header and grid.
CardCollectionElement& BuildCardSection(engine::GameObject& parent, const char* name);
// The collection's six sections.
CardCollection& BuildCardCollection(engine::GameObject& parent);
// The deck screen ("CardDeckPanel"): the six default tiles, the amrit line
// and the collection inside a scroll content.
CardDeckPanel& BuildCardDeckPanel(engine::GameObject& parent);
// The arena screen's small card picture ("CharacterElement").
characterElementScript& BuildCharacterElement(engine::GameObject& parent);
// The character detail ("CharacterDetailUi") with its upgrade animation.
CharacterdetailUi& BuildCharacterDetail(engine::GameObject& parent);
// The card-class popup ("CardDeckDetail"); its Info/Upgrade button shows
// `detail` over it.
CardDeckDetail& BuildCardDeckDetail(engine::GameObject& parent, CharacterdetailUi& detail);
// A spell tile ("spellDeck") and the spell deck ("SpellPanel") with its two
// grids, the divider and the count label.
SpellElement& BuildSpellTile(engine::GameObject& parent);
SpellPanel& BuildSpellPanel(engine::GameObject& parent);
// What the deck tutorials point at: the main menu's deck button, toggle and
// panel object, the deck screen and the popup host with the deck popups.
struct DeckTutorialLinks {
    engine::GameObject* deckBtn = nullptr;
    engine::Toggle* deckBtnToggle = nullptr;
    engine::GameObject* deckPanel = nullptr;
    CardDeckPanel* deckScreen = nullptr;
    SubScreenPopUps* host = nullptr;
};
// The change and upgrade tutorials ("DeckTutorialController",
// "DeckCharUpgradeTutorialController"), built inactive; a hint's button
// presses the control it points at and then advances the tour.
DeckTutorialController& BuildDeckTutorial(engine::GameObject& parent,
                                          const DeckTutorialLinks& links);
DeckCharUpgradeTutorialController& BuildDeckUpgradeTutorial(engine::GameObject& parent,
                                                            const DeckTutorialLinks& links);
// Both popups as children of the popup host, which then opens them.
void BuildDeckPopups(SubScreenPopUps& host);

}  // namespace mavrel
