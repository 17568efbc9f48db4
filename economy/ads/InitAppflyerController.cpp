/*
 * Starts the attribution service as soon as the component wakes; Init hands over the settings' key
 * before Start is called.
 */
#include "economy/ads/InitAppflyerController.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

void InitAppflyerController::Awake() {
  gk::Attribution& attribution = gk::Services::Attribution();
  gk::LogInfo("Attribution: start, developer key " + gk::Settings::Describe("attributionDevKey"));
  attribution.Init(gk::Settings::Get("attributionDevKey"), {});
  attribution.Start();
}
