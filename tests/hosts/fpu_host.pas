{ The library under Free Pascal's own floating-point environment, where overflow, division by zero and
  invalid operations trap (an EOverflow, EZeroDivide or EInvalidOp): calls whose numbers overflow inside
  the library give their message, the file is written, and the host's mask is what it was.
  Usage: fpu_host FOLDER, writing FOLDER/circle.dxf, arc.dxf and line.dxf as fpu_host_c does. }
program fpu_host;

{$mode objfpc}{$H+}

uses
  SysUtils, Math;

const
  DxfLib = 'dxfdrawing';

type
  TDxfMessageHandler = procedure(number: LongInt; utf8: PAnsiChar; user: Pointer); cdecl;

function dxf_drawing_new(path, layer: PAnsiChar; colour, version: LongInt): Pointer; cdecl; external DxfLib;
function dxf_drawing_close(drawing: Pointer): LongInt; cdecl; external DxfLib;
function dxf_set_message_handler(handler: TDxfMessageHandler; user: Pointer): LongInt; cdecl; external DxfLib;
procedure dxf_line(drawing: Pointer; x1, y1, x2, y2: Double); cdecl; external DxfLib;
procedure dxf_circle(drawing: Pointer; x, y, r: Double); cdecl; external DxfLib;
procedure dxf_arc(drawing: Pointer; x1, y1, x2, y2, start, finish: Double); cdecl; external DxfLib;

var
  Eights, Others, Failures: Integer;
  Folder: string;
  Mask: TFPUExceptionMask;

procedure OnMessage(number: LongInt; utf8: PAnsiChar; user: Pointer); cdecl;
begin
  if number = 8 then
    Inc(Eights)
  else
    Inc(Others);
end;

procedure Check(const name: string; want8, closeResult: Integer);
begin
  if (Eights <> want8) or (Others <> 0) or (closeResult <> 0) or (GetExceptionMask <> Mask) then
  begin
    WriteLn(StdErr, name, ': ', Eights, ' of message 8, ', Others, ' others, close ', closeResult);
    Inc(Failures);
  end;
  Eights := 0;
  Others := 0;
end;

function Open(const name: string): Pointer;
begin
  Result := dxf_drawing_new(PAnsiChar(UTF8String(Folder + '/' + name)), '0', 7, 1);
end;

var
  D: Pointer;
  Big: Double;
begin
  if ParamCount <> 1 then
  begin
    WriteLn(StdErr, 'usage: fpu_host FOLDER');
    Halt(2);
  end;
  Folder := ParamStr(1);
  Mask := GetExceptionMask;
  // The RTL's own: the three exceptions a host meets trap.
  if (exOverflow in Mask) or (exZeroDivide in Mask) or (exInvalidOp in Mask) then
  begin
    WriteLn(StdErr, 'the run time masks the exceptions this test is about');
    Halt(1);
  end;
  dxf_set_message_handler(@OnMessage, nil);
  try
    D := Open('circle.dxf');
    dxf_circle(D, 1e308, 0, 1e308);
    dxf_line(D, 0, 0, 10, 10);
    Check('circle', 1, dxf_drawing_close(D));
    D := Open('arc.dxf');
    dxf_arc(D, -1e308, 1e308, 1e308, -1e308, 0, 90);
    dxf_line(D, 0, 0, 10, 10);
    Check('arc', 1, dxf_drawing_close(D));
    D := Open('line.dxf');
    dxf_line(D, -1.7e308, 0, 1.7e308, 0);
    Check('line', 0, dxf_drawing_close(D));
    // The host's own arithmetic still traps.
    try
      Big := 1e308;
      Big := Big * 10;
      WriteLn(Big);
      WriteLn(StdErr, 'an overflow of the host did not trap');
      Inc(Failures);
    except
      on EOverflow do ;
    end;
  except
    on E: Exception do
    begin
      WriteLn(StdErr, 'the library raised ', E.ClassName, ': ', E.Message);
      Inc(Failures);
    end;
  end;
  if Failures > 0 then
    Halt(1);
end.
