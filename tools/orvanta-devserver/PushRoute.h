#pragma once
// "WordServer/CrossPromote_Quil9R/": the promotion configuration ("PushConfig") and the resource
// pack of each promoted app (named by its package id), from the content build's folder
// (--push-dir, by default assets/generated: "Config/PushConfig.json" and "PushAsset/<package id>").
// Other names are refused.
#include <httplib.h>

class DevServer;

void addPushRoutes(httplib::Server& server, DevServer& devServer);
