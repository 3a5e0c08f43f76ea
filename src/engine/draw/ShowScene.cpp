/*
 * Connects a window to a renderer through three callbacks that hold the renderer by reference, so
 * painting, pointer hits and scroll room come from the same one.
 */
#include "engine/draw/ShowScene.h"

#include "engine/draw/DesktopWindow.h"
#include "engine/paint/Renderer.h"

namespace mavrel::engine {

void ShowScene(DesktopWindow& window, Renderer& renderer) {
    window.drawScene = [&renderer](Painter& painter) { renderer.Draw(painter); };
    window.hitTest = [&renderer](Vector2 pixel) { return renderer.HitTest(pixel); };
    window.scrollRoom = [&renderer](const GameObject& view) { return renderer.ScrollRoomOf(view); };
}

}  // namespace mavrel::engine
