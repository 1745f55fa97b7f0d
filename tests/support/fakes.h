#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/fonts.h"

namespace sumweave {

class FakeDevice : public Device {
 public:
  const DeviceFacts& Facts() const override { return facts; }
  bool IsOnline() const override { return isOnline; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Vibrate(HapticType type) override { haptics.push_back(type); }

  DeviceFacts facts{.deviceName = "Test device", .operatingSystem = "Test OS", .country = "US"};
  bool isOnline = true;
  std::vector<std::string> openedUrls;
  std::vector<HapticType> haptics;
};

// Holds what has been committed, across launches. It fails on command: with `failure` set, every commit
// fails so; when it is FolderGone, the first Remake heals it.
class MemoryStorage : public PreferenceStorage {
 public:
  PreferenceMap Load() override { return values; }
  std::optional<SaveTrouble> Commit(const std::vector<PreferenceChange>& changes) override {
    // Checked before the loop, so a refused commit changes nothing.
    if (failure) return SaveTrouble{*failure, "as commanded"};
    for (const auto& [key, value] : changes) {
      // Erased first because emplace doesn't overwrite an existing key. A change without a value
      // is thus a removal: {a: 1} with the changes a = 2 and b = nothing becomes {a: 2}. If a key
      // comes twice, the last change wins.
      values.erase(std::string(key));
      if (value) values.emplace(key, *value);
    }
    return std::nullopt;
  }
  std::optional<SaveTrouble> Remake(const PreferenceMap& all) override {
    // This also holds when no failure is set, so a Remake that no FolderGone led to is refused
    // with the cause Other.
    if (failure != SaveTroubleCause::FolderGone)
      return SaveTrouble{failure.value_or(SaveTroubleCause::Other), "as commanded"};
    failure.reset();
    values = all;
    ++remakes;
    return std::nullopt;
  }
  std::optional<std::string> KeepForNextLaunch(const std::vector<PreferenceChange>&) override {
    return std::nullopt;
  }

  PreferenceMap values;
  std::optional<SaveTroubleCause> failure;
  // Counts only the remakes that succeeded.
  int remakes = 0;
};

// Answers each request in the next frame with whatever `respond` gives: by default, no connection.
class FakeHttp : public HttpClient {
 public:
  RequestId Send(const HttpRequest& request, Callback done) override {
    requests.push_back(request);
    // The id is the index into `requests`, where Poll looks the request up again, so entries must
    // not be removed while any are pending.
    const auto id = static_cast<RequestId>(requests.size() - 1);
    pending[id] = std::move(done);
    return id;
  }
  // The callback is dropped unanswered, but the request stays on record.
  void Abort(RequestId id) override { pending.erase(id); }
  void Poll() override {
    // `pending` is emptied before the first callback runs. A request sent from a callback
    // therefore waits for the next Poll and can't disturb this loop. Answers go out in the order
    // of their ids.
    for (const auto& [id, done] : std::exchange(pending, {})) done(respond(requests[id]));
  }
  bool IsBusy() const override { return !pending.empty(); }

  std::function<HttpResponse(const HttpRequest&)> respond = [](const HttpRequest&) {
    return HttpResponse{.error = "no connection"};
  };
  std::vector<HttpRequest> requests;
  std::map<RequestId, Callback> pending;
};

// Records the names of the clips played. A voice plays until it is stopped.
class FakeAudio : public AudioOutput {
 public:
  struct Voice {
    std::string clip;
    bool isPlaying = false;
    bool isLooping = false;
    bool isPaused = false;
    float volume = 1;
  };

  std::optional<ClipId> Load(const std::filesystem::path& file) override {
    if (!std::filesystem::exists(file)) return std::nullopt;
    // Clips are known by file name without folder or extension: "sounds/tap.ogg" becomes "tap".
    // Loading the same file twice gives two ids with the same name.
    clips.push_back(file.stem());
    return static_cast<ClipId>(clips.size() - 1);
  }
  float Length(ClipId clip) const override {
    const auto found = lengths.find(clips.at(clip));
    return found == lengths.end() ? 1 : found->second;
  }
  void Play(int voice, ClipId clip, bool loop) override {
    // A new clip clears the pause but keeps the volume last set for the voice.
    voices.at(voice) = {clips.at(clip), true, loop, false, voices.at(voice).volume};
    played.push_back(clips[clip]);
  }
  void Stop(int voice) override { voices.at(voice).isPlaying = false; }
  void SetPaused(int voice, bool paused) override { voices.at(voice).isPaused = paused; }
  void SetVolume(int voice, float volume) override { voices.at(voice).volume = volume; }
  // A paused voice counts as not playing, though it resumes when the pause is lifted.
  bool IsPlaying(int voice) const override { return voices.at(voice).isPlaying && !voices[voice].isPaused; }

  std::vector<std::string> clips;
  std::map<std::string, float> lengths;  // 1 second unless listed
  std::vector<std::string> played;
  std::array<Voice, kVoiceCount> voices;
};

// Every character is half an em wide.
class FakeFonts : public Fonts {
 public:
  // The width is in ems, whatever the typeface: a text of 4 characters is 2 wide.
  float Width(std::u32string_view text, Typeface) override { return 0.5f * text.size(); }
  float CapHeight(Typeface) override { return 0.7f; }
  // Characters beyond U+FFFF, such as most emoji, have no glyph, which lets a test reach the
  // handling of missing ones.
  bool HasGlyph(char32_t character) override { return character <= 0xFFFF; }
};

}  // namespace sumweave
