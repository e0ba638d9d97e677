#pragma once

class Image;

/// The picture that the window shows while the game loads.
void draw_splash(Image& dst);
