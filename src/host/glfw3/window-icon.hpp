#pragma once

struct GLFWwindow;

/// Gives the window one of the game's icons, at random. A failure is logged and leaves the default icon.
void init_icon(GLFWwindow* window);
