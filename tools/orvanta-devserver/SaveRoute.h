#pragma once
// "cgi-bin/WordServer/orvanta2.py?info=RECORD": the save server. RECORD is the game's save record
// in the save-server encoding; records are kept in memory by "id". A "login" answers the stored
// record and leaves it alone (a first login stores its own); "update" and "force" store, then
// answer. Answers are encoded the same way. Fault modes, chosen like the configuration route's
// ("?fault=MODE" or the path prefix "/fault/MODE"):
//   answer-then-store  answers the record as it was, then stores
//   never-store        answers the stored record (or "{}"), stores nothing
//   garbage            an answer that is not in the encoding
//   array              an encoded JSON array
//   missing-keys       the stored record without "coins", "iap" and every second level
//   strings            the stored record with every number as text
//   slow               the normal answer after the slow delay
//   500                HTTP 500, nothing stored
#include <httplib.h>

class DevServer;

void addSaveRoutes(httplib::Server& server, DevServer& devServer);
