#pragma once
/// The pieces that views are made of, so that a constructor reads like a description of what it shows:
///
///     add(makeImage("dialog_menuTile"));
///     place(makeLocaLabel("OPTIONS_TITLE", 35, {.width = 300}), {.centerX = 0, .top = 50});
///     addButton(makeTextButton("OK", Loca::getString("OK"), Skins::GREEN, 30), {.centerX = 0, .bottom = 40});

#include "base/assets/Assets.h"
#include "base/loca/Loca.h"
#include "base/ui/BaseUiView.h"
#include "game/assets/AssetNames.h"
#include "game/gui/button/ButtonStyleProviderFactory.h"
#include "game/gui/constants/GuiConstants.h"

namespace tormalo {

std::shared_ptr<Image> makeImage(const Texture& texture, double scale = 1);
std::shared_ptr<Image> makeImage(std::string_view texture, double scale = 1);

/// Give a label a width wherever another language could make it too long: it then shrinks to fit.
std::shared_ptr<TextField> makeLabel(std::string_view text, double size, const TextBox& box = {},
                                     std::string_view font = FontNames::KOMIKA_WHITE);

/// Shows the text of a key.
std::shared_ptr<TextField> makeLocaLabel(std::string_view key, double size, const TextBox& box = {},
                                         std::string_view font = FontNames::KOMIKA_WHITE);

/// The icon, if one is named, stands left of the label.
std::shared_ptr<Button> makeTextButton(std::string_view name, std::string_view label, std::string_view skin,
                                       double fontSize, std::string_view icon = {});

std::shared_ptr<Button> makeIconButton(std::string_view name, std::string_view icon,
                                       std::string_view skin = Skins::ORANGE_ICON);

/// Dims what lies behind it and takes its touches.
std::shared_ptr<Quad> makeShade(Point size, double alpha);

/// The dark rounded plate that lettering stands on where the crowd is behind it, stretched to `size` with its round
/// ends kept.
std::shared_ptr<Image> makePlate(Point size);

/// The stadium behind a screen that stands on its own, as high as the group and centred, under a shade of `alpha`
/// that takes its touches. Place it `FILLING`, and it follows the screen.
std::shared_ptr<LayoutGroup> makeStadiumBackdrop(double alpha);

/// A shade for `addButton`, which reports "TAP_SCREEN". Place it `FILLING`, and it follows the screen.
std::shared_ptr<TapArea> makeTapScreen(double alpha = 0);

} // namespace tormalo
