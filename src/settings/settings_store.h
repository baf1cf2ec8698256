#pragma once
// Loading and saving the shared settings record: the registry key when it
// exists, otherwise .\Tessivo.ini; decided afresh each call.
void LoadSettings();
void SaveSettings();
