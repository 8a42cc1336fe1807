#pragma once

// How the program names itself to the desktop: its name and version, the desktop entry a
// desktop matches its windows to (and so their name and icon in a task bar), and the
// window icon, from the icon theme or else the copy built into the program.

namespace ridavez {

// The name of the icon built into the program, for desktops without the installed one.
inline constexpr char kBuiltInIcon[] = ":/icons/ridavez.svg";

// Call once the application object exists.
void presentToDesktop();

}  // namespace ridavez
