<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="error.storage">
        <source>Storage is not available.</source>
        <translation>Storage is not available.</translation>
    </message>
    <message id="conversion.cancelled">
        <source>Conversion cancelled.</source>
        <translation>Conversion cancelled.</translation>
    </message>
</context>
</TS>
