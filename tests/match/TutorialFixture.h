/*
 * Records what a tutorial feed raises, so that a test can compare whole sequences of events with
 * plain strings. TutorialRecorder hooks itself to the feed's events when built; each raise adds
 * one line, and every event but the table's also keeps its data for checks on single fields. Data
 * builds the steps that a test queues on the tutorial.
 */
#pragma once

#include "engine/Component.h"
#include "engine/testing/EngineTestKit.h"
#include "match/tutorial/Tutorial.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel::tutorialtest {

// A long-lived component to run the tutorial's routines on, as the
// controller's would.
class RoutineHost : public engine::Component {};

// Everything the tutorial raises, as "event:details" lines.
class TutorialRecorder {
public:
    // The handlers capture this and are not removed again, so a recorder has to stay at its
    // address and be alive whenever the feed raises something.
    explicit TutorialRecorder(TutorialFeed& feed) {
        feed.OnTableInformationReceivedTutorial.Add(
            [this](TutorialFeed*, const GenericEventArgs1<ZolviGameTableInfoStruct>& e) {
                lines.push_back("table:" + e.data_.m_tableId);
            });
        feed.OnCharacterSpawnedTutorial.Add(
            [this](TutorialFeed*, const GenericEventArgs1<PlayerSpawnInfo>& e) {
                spawns.push_back(e.data_);
                lines.push_back("spawn:" + e.data_.cardId);
            });
        feed.OnCharacterSpellReceivedTutorial.Add(
            [this](TutorialFeed*, const GenericEventArgs1<SpellReceivedInfoStruct>& e) {
                spells.push_back(e.data_);
                lines.push_back("spell:" + std::to_string(e.data_.elementId));
            });
        Step(feed.OnShowWelcomeNoteTutorial, "welcome");
        Step(feed.OnShowGameAimTutorial, "aim");
        Step(feed.OnShowOpenCardTutorial, "open");
        Step(feed.OnShowSelectCardTutorial, "select");
        Step(feed.OnShowSpellDeployementTutorial, "spellLearn");
        Step(feed.OnEndTutorial, "end");
    }

    std::vector<std::string> lines;
    std::vector<TutorialEventStruct> steps;
    std::vector<PlayerSpawnInfo> spawns;
    std::vector<SpellReceivedInfoStruct> spells;

private:
    // The name is captured by value because the parameter is gone once Step returns. An aim event
    // of kind 2 with message "m" gives the line "aim:2:m"; without a message it ends in the colon,
    // "aim:2:".
    void Step(Event<TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>&>& event,
              std::string name) {
        event.Add([this, name](TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>& e) {
            steps.push_back(e.data_);
            lines.push_back(name + ":" + std::to_string(static_cast<int>(e.data_.eventEnum)) + ":" +
                            e.data_.message);
        });
    }
};

// Texts left out stay empty strings.
inline TutorialData Data(TutorialEventEnum kind, std::string message = {},
                         std::string button = {}) {
    TutorialData d;
    d.tutorialEvent = kind;
    d.messgage = std::move(message);
    d.btnMsg = std::move(button);
    return d;
}

}  // namespace mavrel::tutorialtest
