#pragma once
// For headers that only pass the canvas on.

class Image;
