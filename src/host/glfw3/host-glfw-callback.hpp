#pragma once

struct GLFWwindow;

/// Sends the window's keys, typed text, pastes and size changes to the program-wide input state and to `kvt::host`.
void install_window_callbacks(GLFWwindow* window);
