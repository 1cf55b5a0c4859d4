// The driver's text commands (docs/testing.md).

#include <map>

#include "driver/Bot.h"
#include "driver/Career.h"
#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "driver/Saves.h"
#include "driver/Screen.h"
#include "driver/Witness.h"
#include "engine/App.h"
#include "engine/host/Device.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "foundation/Game.h"
#include "foundation/GameDataManager.h"
#include "screens/UIBaseManager.h"
#include "screens/UiCvsManager.h"
#include "shooting/GameControl.h"

namespace test {

using namespace engine;

namespace {

/// The words of one command after its name.
struct Arguments {
    std::vector<std::string> words;

    // The other accessors read through here, so a missing word ends the command with a DriverError
    // instead of an out-of-range read.
    const std::string& Text(size_t index) const {
        if (index >= words.size()) throw DriverError("too few arguments");
        return words[index];
    }

    float Number(size_t index) const {
        const std::optional<float> number = ParseFloat(Text(index));
        if (!number) throw DriverError(Text(index) + " is not a number");
        return *number;
    }

    // The fallback stands in only for an absent word. One that is there but is not a number still
    // throws.
    float NumberOr(size_t index, float fallback) const {
        return index < words.size() ? Number(index) : fallback;
    }
    Vec3 Point(size_t index) const { return {Number(index), Number(index + 1), Number(index + 2)}; }
    /// Commands count pixels from the top left, the engine from the bottom left.
    Vec2 Pixel() const { return {Number(0), Screen::Size().y - Number(1)}; }
    // ReadChoice gives the position of the word in the list, so "off" is 0 and "on" is 1.
    bool IsOn() const { return ReadChoice(Text(0), "off on") == 1; }
};

/// Splits as a shell does, into commands (at line ends and ";") and words.
std::vector<std::vector<std::string>> SplitCommands(std::string_view text) {
    // Starts with one empty command so that `commands.back()` is valid from the first character
    // on.
    std::vector<std::vector<std::string>> commands(1);
    bool isInWord = false;
    char quote = 0;
    // Gives the word being built, or starts a new one. The exchange marks a word as open and tells
    // whether one already was: in "tap", the "t" adds a word and the "a" and "p" are appended to
    // it.
    const auto word = [&]() -> std::string& {
        return std::exchange(isInWord, true) ? commands.back().back() : commands.back().emplace_back();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool hasNext = i + 1 < text.size();
        if (c == '\\' && hasNext &&
            (!quote || (quote == '"' && (text[i + 1] == '"' || text[i + 1] == '\\')))) {
            word() += text[++i];
        } else if (quote) {
            // A closing quote does not end the word: `a"b c"d` is the single word `ab cd`.
            c == quote ? void(quote = 0) : void(word() += c);
        } else if (c == '"' || c == '\'') {
            quote = c;
            // Opens the word even if nothing follows within the quotes, so that `set key ""`
            // passes an empty second argument instead of none.
            word();
        } else if (c == '#' && !isInWord) {
            // Stops one short of the line end, so that the loop's own step lands on it and the
            // command ends there. With no line end left, `find` gives npos, `min` cuts that to the
            // text's size, and the loop ends. A "#" inside a word is an ordinary character.
            i = std::min(text.find('\n', i), text.size()) - 1;
        } else if (c == ';' || std::isspace(static_cast<unsigned char>(c))) {
            // Other white space ends only the word; a ";" or a line end ends the command as well.
            isInWord = false;
            if (c == ';' || c == '\n') commands.emplace_back();
        } else {
            word() += c;
        }
    }
    // A quote may run over several lines, so only the end of the text shows that one was never
    // closed.
    if (quote) throw DriverError("an open quote");
    // Blank lines, comments and doubled separators leave empty commands. Execute reads `words[0]`
    // unchecked and relies on their being dropped here.
    std::erase_if(commands, [](const auto& words) { return words.empty(); });
    return commands;
}

/// The first canvas or, in the menus, the screen that it shows.
std::string ShownCanvas() {
    // A HUD's root is a canvas too, but it goes by the one inside it.
    if (Object::FindActive("cvsGame")) return "cvsGame";
    const std::vector<Canvas*> canvases = Canvas::InOrder();
    if (canvases.empty()) return "";
    const Object& root = canvases.front()->object();
    // Without a UiCvsManager the root canvas is itself the answer. With one, it is only the holder
    // of the screens, and the first active child that has a canvas is taken.
    if (!root.Get<game::UiCvsManager>()) return root.name;
    for (const Ref<Object>& screen : root.Children()) {
        if (screen->IsActive() && screen->Get<Canvas>()) return screen->name;
    }
    return "";
}

// The mode's value serves as an index into its list of names, so the two must keep the same order,
// counted from 0. "status" is null while there is no match.
Json State() {
    Json popups = Json::Array();
    for (const game::BorderInfo& border : game::UIBaseManager::GetBorders()) popups.Add(border.name);
    const game::GameMode mode = game::GameDataManager::gameMode;
    const Ref<game::GameControl> match = CurrentGame();
    return Json::Object({{"scene", Scenes::Current()},
                         {"mode", Words(NamesOf(mode)).at(static_cast<size_t>(mode))},
                         {"status", match ? Json(NameOf(match->getShootStatus())) : Json()},
                         {"score", CurrentScore()},
                         {"canvas", ShownCanvas()},
                         {"popups", popups},
                         {"timeScale", Clock::TimeScale()},
                         {"quit", App::IsQuitting()}});
}

Json Widgets() {
    Json items = Json::Array();
    for (const Ref<Object>& object : ShownWidgets()) {
        const Ref<Text> text = object->Get<Text>();
        const Ref<Image> image = object->Get<Image>();
        const bool isButton = bool(object->Get<Button>());
        // Buttons are always listed. Anything else must have something to show: if it has a text,
        // that must not be empty, and if it has none, it needs an image with a sprite.
        if (!isButton && (text ? text->text.empty() : !image || !image->ShownSprite())) continue;

        const Rect rect = object->ScreenRect();
        Json box = Json::Array();
        // Flips the rectangle to count from the top left, as the commands do: on a screen 909
        // high, an upper edge at 809 is given as y = 100. The order is x, y, width, height.
        for (const float value : {rect.min.x, Screen::Size().y - rect.max.y, rect.Size().x, rect.Size().y}) {
            box.Add(std::round(value));
        }
        Json item = Json::Object({{"path", object->Path()}, {"rect", box}});
        if (text) item.Set("text", text->text);
        if (text) item.Set("fontSize", std::round(text->ShownFontSize()));
        if (image) item.Set("sprite", image->ShownSprite().Path());
        const bool isTappable = isButton && !WhyNotTappable(*object);
        item.Set("tappable", isTappable);
        // "reach" is there only for what can be tapped, so a reader should look at "tappable"
        // first.
        if (isTappable) {
            const Vec2 span = TouchSpan(*object);
            item.Set("reach", Json::Array({std::round(span.x), std::round(span.y)}));
        }
        items.Add(item);
    }
    return Json::Object({{"items", items}});
}

// Compares the whole text, and only once: it does not wait for a text that is still to change, so
// a script has to let those frames pass first.
void Expect(const std::string& path, const std::string& expected) {
    const std::string shown = TextOf(path);
    if (shown != expected)
        throw DriverError(fmt::format("{} shows \"{}\", not \"{}\"", path, shown, expected));
}

// The answer keeps the type in which the setting is held. A key that is not set gives a null
// value, not a failure.
Json GetSetting(const std::string& key) {
    const std::optional<Settings::Value> value = Settings::Get(key);
    return Json::Object(
        {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}});
}

/// What is not JSON counts as a text, so that a script need not quote twice.
void SetSetting(const std::string& key, const std::string& text) {
    // The text decides the type of the setting: `5` is stored as an int, `1.5` as a float, `"5"`
    // with its JSON quotes as the string 5, and `null` deletes the key. JSON of another kind, such
    // as `true`, falls through to the last line and is stored as the text it was written in.
    const std::optional<Json> json = Json::Parse(text);
    if (!json || json->IsString()) return Settings::SetString(key, json ? json->AsString() : text);
    if (!json->Exists()) return Settings::Delete(key);
    // Whole numbers are tried first, since `5` would parse as a float too and be stored under the
    // wrong type.
    if (const std::optional<int> whole = ParseInt(text)) return Settings::SetInt(key, *whole);
    if (const std::optional<float> number = ParseFloat(text)) return Settings::SetFloat(key, *number);
    Settings::SetString(key, text);
}

// Stamps the settings with the present wall clock, so a script that also uses `clock` must set
// that first, or the stamps will belong to another day.
void CloseMenuOffers() {
    const std::string now = WallClock::Format(WallClock::Now());
    Settings::SetString("signLastRfrshDt", now);
    Settings::SetString("signLastRcvDt", now);
    Settings::SetInt("signRcvCount", 6);
    Settings::SetString("RechargeBitmap", "15");
}

void PrepareSave(const std::string& kind) {
    // The functions stand in the order of the words below, since ReadChoice's position picks one:
    // "rich" is 1 and calls Saves::Rich. A new kind has to go into both lists at the same place.
    constexpr void (*kSaves[])() = {Settings::DeleteAll, Saves::Rich, Saves::Broke, Saves::Damaged};
    kSaves[ReadChoice(kind, "new rich broke damaged")]();
}

void SetClock(const std::string& stamp) {
    const std::optional<WallClock::Time> time = WallClock::Parse(stamp);
    if (!time) throw DriverError(stamp + " is not YYYY-MM-DD HH:MM:SS");
    WallClock::Set(*time);
}

// Ready videos get back the `trueQueries` that a newly made RecordingAndroid starts with;
// otherwise the set is emptied, and any other change made to it is lost either way.
void SetVideos(Driver& driver, bool areReady) {
    if (!driver.Android()) throw DriverError("there are videos only with --android");
    driver.Android()->trueQueries =
        areReady ? RecordingAndroid().trueQueries : decltype(RecordingAndroid::trueQueries)();
}

// Words 0 to 2 are the camera's position, 3 to 5 the point it looks at, and 6, if given, the field
// of view. The camera is found again by its name, so a second command moves the first one's camera
// instead of adding another.
void PlaceCamera(const Arguments& arguments) {
    Ref<Object> object = TryFind("DriverCamera");
    if (!object) (object = Object::Create("DriverCamera"))->Add<Camera>()->order = 1000;
    object->SetPosition(arguments.Point(0));
    object->LookAt(arguments.Point(3));
    object->Get<Camera>()->fov = arguments.NumberOr(6, 60);
    object->Get<Camera>()->far = 1000;
}

void Spawn(const Arguments& arguments) {
    // The number of words tells the forms apart: `spawn X parent` has two and puts the object
    // under that parent, while `spawn X 1 2 3` has four and gives a position. With three words,
    // Point fails for want of a coordinate.
    const Ref<Object> object =
        Template(arguments.Text(0))
            .Instantiate(arguments.words.size() == 2 ? Find(arguments.Text(1)) : nullptr);
    if (arguments.words.size() > 2) object->SetPosition(arguments.Point(1));
    object->Show();
}

/// Opens a pop-up of the shown screen, or a UI template over it, as the game would, though with what its
/// layout shows until the code fills it in.
void OpenPopup(const Arguments& arguments) {
    const std::string& name = arguments.Text(0);
    if (const Ref<Object> border = TryFind(name)) {
        // A border whose layout leaves it at scale 0 has to be scaled up to be seen at all; one at
        // another scale flies in from the top.
        const bool isShrunk = border->LocalScale().x == 0;
        game::UIBaseManager::PushBorder(
            name, isShrunk ? game::BorderShowMode::scaleUp : game::BorderShowMode::flyFromTop);
        return;
    }
    // No object has that name yet, so it is taken for a template, to be opened over the screen now
    // shown.
    const Ref<Object> screen = TryFind(ShownCanvas());
    if (!screen) throw DriverError("no screen to open " + name + " over");
    game::UIBaseManager::PushNewBorder(name, screen, game::BorderShowMode::scaleUp);
}

// Both offsets may be left out, and then count as 0.
Vec2 AimOffset(const Arguments& arguments) {
    return {arguments.NumberOr(0, 0), arguments.NumberOr(1, 0)};
}

Json Shoot(Driver& driver, const Arguments& arguments) {
    const std::optional<int> points = Bot(driver).Shoot(AimOffset(arguments));
    if (!points) throw DriverError("no arrow is left to shoot");
    return Json::Object({{"points", *points}});
}

void Aim(Driver& driver, const Arguments& arguments) {
    Bot bot(driver);
    // Aiming is tried only once the draw has succeeded; either one's failure is reported the same
    // way.
    if (!bot.Draw() || !bot.Aim(AimOffset(arguments))) throw DriverError("no arrow is left to aim");
}

void Play(Driver& driver, const Arguments& arguments) {
    // The position of the name is cast straight to the enum, the reverse of what State does. The
    // second word is 1 if left out.
    const int mode = ReadChoice(arguments.Text(0), NamesOf(game::GameMode{}));
    EnterGame(driver, static_cast<game::GameMode>(mode), static_cast<int>(arguments.NumberOr(1, 1)));
}

// The index differs by command: `finish` names its archer first, `career` only after the number of
// levels. To choose an archer for a career, the levels must therefore be given too.
const Archer& ArcherAt(const Arguments& arguments, size_t index) {
    return Archer::Named(index < arguments.words.size() ? arguments.Text(index) : "perfect");
}

Json Career(Driver& driver, const Arguments& arguments) {
    constexpr float kAllLevels = 1000;  ///< More than a table may hold.
    const int levels = static_cast<int>(arguments.NumberOr(0, kAllLevels));
    return Json::Object({{"days", PlayCareer(driver, levels, ArcherAt(arguments, 1))}});
}

Json Rampage(Driver& driver, const Arguments& arguments) {
    const Monkey::Visits visits = Monkey(driver).Play(arguments.Number(0));
    const auto list = [](const auto& names) { return Json::Array({names.begin(), names.end()}); };
    return Json::Object({{"canvases", list(visits.canvases)},
                         {"modes", list(visits.modes)},
                         {"panels", list(visits.panels)}});
}

using Action = void (*)(Driver&, const Arguments&);
using Query = Json (*)(Driver&, const Arguments&);

// clang-format off
const std::map<std::string_view, Action> kActions = {
    {"wait",       [](Driver& d, const Arguments& a) { d.Wait(a.Number(0)); }},
    {"until",      [](Driver& d, const Arguments& a) { d.Until(a.Text(0), a.NumberOr(1, 30)); }},
    {"tap",        [](Driver& d, const Arguments& a) { d.Tap(a.Text(0)); }},
    {"down",       [](Driver& d, const Arguments& a) { d.Down(a.Pixel()); }},
    {"move",       [](Driver& d, const Arguments& a) { d.Move(a.Pixel()); }},
    {"up",         [](Driver& d, const Arguments&)   { d.Up(); }},
    {"back",       [](Driver& d, const Arguments&)   { d.Back(); }},
    {"aim",        Aim},
    {"finish",     [](Driver& d, const Arguments& a) { ArcherAt(a, 0).Finish(d); }},
    {"expect",     [](Driver&,   const Arguments& a) { Expect(a.Text(0), a.Text(1)); }},
    {"set",        [](Driver&,   const Arguments& a) { SetSetting(a.Text(0), a.Text(1)); }},
    {"save",       [](Driver&,   const Arguments& a) { PrepareSave(a.Text(0)); }},
    {"witness",    [](Driver& d, const Arguments& a) { Witness(d, a.Text(0)); }},
    {"nooffers",   [](Driver&,   const Arguments&)   { CloseMenuOffers(); }},
    {"clock",      [](Driver&,   const Arguments& a) { SetClock(a.Text(0)); }},
    {"network",    [](Driver&,   const Arguments& a) { Device::SetReachable(a.IsOn()); }},
    {"disk",       [](Driver& d, const Arguments& a) { d.SetDiskFull(ReadChoice(a.Text(0), "free full") == 1); }},
    {"focus",      [](Driver&,   const Arguments& a) { App::SetFocus(a.IsOn()); }},
    {"videos",     [](Driver& d, const Arguments& a) { SetVideos(d, a.IsOn()); }},
    {"reply",      [](Driver&,   const Arguments& a) { Android::PostReply("GameStaticController", a.Text(0), a.Text(1)); }},
    {"screenshot", [](Driver& d, const Arguments& a) { d.Screenshot(a.Text(0)); }},
    // For looking at content, past the game's own ways to it.
    {"play",       Play},
    {"scene",      [](Driver& d, const Arguments& a) { Scenes::Change(a.Text(0)); d.Frame(); d.Frame(); }},
    {"spawn",      [](Driver&,   const Arguments& a) { Spawn(a); }},
    {"popup",      [](Driver&,   const Arguments& a) { OpenPopup(a); }},
    {"camera",     [](Driver&,   const Arguments& a) { PlaceCamera(a); }},
    {"canvas",     [](Driver& d, const Arguments& a) { game::UIBaseManager::PushAndGotoCvs(a.Text(0)); d.Frame(); }},
};

// Commands that answer with something; those in kActions answer with an empty object. Execute
// looks here first, so a name put into both maps would never reach its action.
const std::map<std::string_view, Query> kQueries = {
    {"shoot",      Shoot},
    {"career",     Career},
    {"monkey",     Rampage},
    {"state",      [](Driver&,   const Arguments&)   { return State(); }},
    {"ui",         [](Driver&,   const Arguments&)   { return Widgets(); }},
    {"get",        [](Driver&,   const Arguments& a) { return GetSetting(a.Text(0)); }},
    {"events",     [](Driver& d, const Arguments&)   { return d.TakeEvents(); }},
    {"stats",      [](Driver& d, const Arguments&)   { return d.TakeStats(); }},
};
// clang-format on

Json Execute(Driver& driver, const std::vector<std::string>& words) {
    // Takes all but the command's own name, so that index 0 is the first argument.
    const Arguments arguments{{words.begin() + 1, words.end()}};
    if (const auto query = kQueries.find(words[0]); query != kQueries.end())
        return query->second(driver, arguments);
    const auto action = kActions.find(words[0]);
    if (action == kActions.end()) throw DriverError("no command " + words[0]);
    action->second(driver, arguments);
    return Json::Object();
}

}  // namespace

// The whole script is one command: the first failure stops the rest, and only the last answer is
// kept, so "tap a; state" gives the state. Errors that the game logs are checked once, after the
// last line has run. A script without commands gives a default Json.
Json Driver::Run(std::string_view lines, Where where) {
    return Command(where, [&] {
        Json answer;
        for (const std::vector<std::string>& words : SplitCommands(lines)) answer = Execute(*this, words);
        return answer;
    });
}

std::string Driver::Failure(std::string_view lines, Where where) {
    // The commands run as steps of this one, whose own failure is that none of them fails.
    const size_t firstNew = errors_.size();
    // Raised by hand so that Run counts as nested: its DriverError then arrives here as it was
    // thrown, without `onFailure` hearing of a failure that is wanted.
    ++depth_;
    std::optional<std::string> reason;
    try {
        Run(lines);
        // A nested Run leaves the logged errors unchecked, so they are checked here. An unexpected
        // one counts as the failure asked for.
        CheckErrors(firstNew);
    } catch (const DriverError& error) {
        reason = error.what();
    }
    --depth_;
    // Fail does not return, so a reason is there to give below.
    if (!reason) Fail(DriverError(fmt::format("\"{}\" did not fail", lines)), where);
    return *reason;
}

}  // namespace test
