#pragma once
// The small picture of the current profile under the profile list.
#include "platform/Canvas.h"
#include "profile/Profil.h"

// Draws the whole box of Width x Height pixels: white, framed, grey chord line, outline.
void DrawPreview(velkori::TCanvas& Canvas, const TProfil& P, int Width, int Height);
