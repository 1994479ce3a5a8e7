-- A pandoc filter for plain text: each heading is set apart by a line under it, of = for the
-- first level and - for the others, as plain-text documents mark them, so that Notepad shows a
-- heading as one.
function Header(cim)
  local szoveg = pandoc.utils.stringify(cim.content)
  local jel = cim.level == 1 and '=' or '-'
  local tartalom = cim.content
  table.insert(tartalom, pandoc.LineBreak())
  table.insert(tartalom, pandoc.Str(string.rep(jel, utf8.len(szoveg))))
  return pandoc.Para(tartalom)
end
