#pragma once

// The program's resources, named alike by the resource script and the code that loads them.
#define LOGGER_ICON 128
#define LOGGER_BACKGROUND 140
