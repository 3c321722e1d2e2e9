// IViewSettingsListener: told when the view's settings (CViewSettings) have changed, so that a
// part that keeps something worked out from them (a layout, a derived bundle) works it out anew.
#pragma once

class IViewSettingsListener
{
public:
    virtual ~IViewSettingsListener() = default;
    virtual void viewSettingsChanged() = 0;
};
