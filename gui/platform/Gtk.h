// The gtkmm headers every window file uses, gathered for the precompiled header.
#pragma once

#include <gtkmm.h>
