#pragma once

namespace mavrel::engine {

class DesktopWindow;
class Renderer;

// Makes the window show what the renderer draws and point where it drew:
// each frame is the renderer's drawing of the engine's scene, and a pointer
// reaches the object the renderer's last frame put under it. Both must
// outlive the window's use of them (detach or destroy the window first).
void ShowScene(DesktopWindow& window, Renderer& renderer);

}  // namespace mavrel::engine
