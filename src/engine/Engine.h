#pragma once

// What nearly every component needs. Storage, sound and the other host services have headers of their own.
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
