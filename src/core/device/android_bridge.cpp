/*
 * Turns each method into a static call, by name, on the app's Java support class. The first bridge
 * created becomes `Instance` and outlives scene changes.
 */
#include "core/device/android_bridge.h"

#include "engine/content/register.h"
#include "engine/platform/phone.h"

namespace kolvar {

KOLVAR_COMPONENT(AndroidBridge)

namespace {

// The class and method names are plain strings, so the compiler cannot check them: renaming either
// on one side alone breaks the call only at run time.
constexpr const char* kSupportClass = "com.qvd.nativecode.AndroidNative";

void Call(const std::string& method, const std::vector<NativeArgument>& arguments = {}) {
  Phone::Get().CallNative(kSupportClass, method, arguments);
}

}  // namespace

void AndroidBridge::OnCreate() {
  // A scene that brings its own bridge loses that copy's whole node, and `Instance` keeps pointing
  // at the first.
  if (Instance) {
    GetNode()->Destroy();
    return;
  }
  Instance = this;
}

// Not at creation, when the tree that holds it may still be being made.
void AndroidBridge::OnStart() {
  if (!GetNode()->IsPermanent()) GetNode()->MakePermanent();
}

void AndroidBridge::SendAPK(const std::string& package) { Call("SendAPK", {package}); }
void AndroidBridge::Rate(const std::string& link) { Call("Rate", {link}); }
void AndroidBridge::ShowToast(const std::string& str) { Call("ShowToast", {str}); }
void AndroidBridge::SendEmail(const std::string& to, const std::string& subject,
                              const std::string& text) {
  Call("SendEmail", {to, subject, text});
}
void AndroidBridge::ResetTimer() { Call("ResetTimer"); }
void AndroidBridge::GetTimer() { Call("GetTimer"); }
void AndroidBridge::StartTimerService() { Call("StartTimerService"); }
void AndroidBridge::StopTimerService() { Call("StopTimerService"); }
// Arguments travel as a bare list, so their order and types must match the native method's
// parameters.
void AndroidBridge::SetAlarm(int id, const std::string& title, const std::string& body, int sec) {
  Call("SetAlarm", {id, title, body, sec});
}
// The native method's name is spelt so on the phone's side.
void AndroidBridge::CancelAlarm(int id) { Call("CancenlAlarm", {id}); }

}  // namespace kolvar
