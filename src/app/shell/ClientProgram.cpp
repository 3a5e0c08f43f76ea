#include "app/shell/ClientProgram.h"

#include "app/shell/BattleScene.h"
#include "app/shell/MainApplication.h"
#include "core/Const.h"
#include "device/MainThreadQueue.h"
#include "engine/Engine.h"
#include "ui/lobby/LobbyScene.h"

#include <string>

namespace mavrel {

ClientProgram::ClientProgram(engine::Engine& engine, KeyValueStore& store) : services_(engine) {
    engine.RegisterTemplate(std::string(Const::TAG_GAME_CONTROLLER),
                            [this, &store](engine::GameObject& root) {
                                root.SetTag(std::string(Const::TAG_GAME_CONTROLLER));
                                services_.AttachShell(root.AddComponent<MainApplication>(store));
                            });
    engine.RegisterScene(0, "lobby", [](engine::Engine& e) { BuildLobbyScene(e); });
    engine.RegisterScene(1, std::string(MainApplication::kBattleScene), BuildBattleScene);
    // Work that other threads handed to the main thread (HTTP answers, the
    // vCard time-out check, billing answers, badge requests).
    engine.AddFrameHook([] { MainThreadQueue::Instance().DrainAll(); });
}

}  // namespace mavrel
